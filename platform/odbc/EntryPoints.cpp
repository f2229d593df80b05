// What the driver manager calls. It has checked the handles and the order of the calls.

// The ODBC headers declare the entry points, which are all that the module exports.
#pragma GCC visibility push(default)
#include <sqlext.h>
#pragma GCC visibility pop

#include "Statement.h"

#include <algorithm>
#include <list>

using namespace odbc;

namespace {

// HYC00 is the standard ODBC state for an optional feature that a driver does not implement.
constexpr Error NotSupported{"HYC00", "The driver does not support this"};

// The base of everything handed out as an SQLHANDLE. Pointers leave as Handle * and are first cast
// back to Handle *, because a void pointer keeps no trace of the type it came from. The virtual
// destructor lets SQLFreeHandle delete through this type and also makes its dynamic_cast possible.
struct Handle
{
    virtual ~Handle() = default;
    std::optional<Error> error; ///< Of the last call.
};

struct ConnectionHandle;

struct StatementHandle : Handle
{
    // Set right after creation. SQLExecute finds the workbook through it, and SQLFreeHandle the
    // list that owns the statement.
    ConnectionHandle *connection = nullptr;
    Statement statement;
};

struct ConnectionHandle : Handle
{
    // Filled by SQLDriverConnectW and emptied by SQLDisconnect. SQLExecute dereferences it, so it
    // may run only between the two.
    std::optional<Workbook> workbook;
    // A list, since its elements keep their addresses while others come and go, and those
    // addresses are the handles.
    std::list<StatementHandle> statements; ///< Disconnecting frees those that are left.
};

/// Runs \a work on the handle's object and turns an Error into the result and the diagnostic.
template <typename Type = Handle, typename Work>
SQLRETURN attempt(SQLHANDLE handle, Work work)
{
    // The outer cast is not checked at run time, so Type must be the handle's real kind or plain
    // Handle.
    auto &object = static_cast<Type &>(*static_cast<Handle *>(handle));
    object.error.reset();
    try {
        work(object);
    } catch (const Error &error) {
        object.error = error;
    }
    return object.error ? SQL_ERROR : SQL_SUCCESS;
}

// Throws inside attempt, so that the refusal also stays on the handle for SQLGetDiagRecW to
// report.
SQLRETURN refuse(SQLHANDLE handle)
{
    return attempt(handle, [](Handle &) { throw NotSupported; });
}

// Value decides how many bytes are written, so it must match the type of the caller's variable.
// Hence the types spelled out at many calls. A null target means that the caller does not want the
// result.
template <typename Value>
void put(void *target, Value value)
{
    if (target)
        *static_cast<Value *>(target) = value;
}

/// Copies what fits into \a capacity characters, with a terminator, and gives the whole length.
SQLSMALLINT putText(void *target, int capacity, const QString &text)
{
    if (target && capacity > 0) {
        // With a capacity of 5, "03.00" is cut to "03.0" and a terminator, but the result is still
        // 5, from which the caller can tell that text was lost.
        const int count = qMin(text.size(), capacity - 1);
        *std::copy_n(text.utf16(), count, static_cast<SQLWCHAR *>(target)) = 0;
    }
    return SQLSMALLINT(text.size());
}

} // namespace

SQLRETURN SQLAllocHandle(SQLSMALLINT type, SQLHANDLE parent, SQLHANDLE *result)
{
    switch (type) {
    case SQL_HANDLE_ENV:
        *result = new Handle;
        return SQL_SUCCESS;
    case SQL_HANDLE_DBC:
        *result = static_cast<Handle *>(new ConnectionHandle);
        return SQL_SUCCESS;
    case SQL_HANDLE_STMT:
        return attempt<ConnectionHandle>(parent, [&](ConnectionHandle &connection) {
            // The connection's list owns the statement; the caller gets only its address.
            StatementHandle &statement = connection.statements.emplace_back();
            statement.connection = &connection;
            *result = static_cast<Handle *>(&statement);
        });
    default:
        // No new handle exists to carry the error, so it is left on the parent.
        return refuse(parent);
    }
}

SQLRETURN SQLFreeHandle(SQLSMALLINT, SQLHANDLE handle)
{
    auto *object = static_cast<Handle *>(handle);
    // A statement lives inside its connection's list and must be erased there, by address.
    // Environments and connections were made with new and are deleted.
    if (auto *statement = dynamic_cast<StatementHandle *>(object))
        statement->connection->statements.remove_if(
            [statement](const StatementHandle &each) { return &each == statement; });
    else
        delete object;
    return SQL_SUCCESS;
}

SQLRETURN SQLDriverConnectW(SQLHDBC handle, SQLHWND, SQLWCHAR *text, SQLSMALLINT length,
                            SQLWCHAR *completed, SQLSMALLINT capacity, SQLSMALLINT *completedLength,
                            SQLUSMALLINT)
{
    return attempt<ConnectionHandle>(handle, [&](ConnectionHandle &connection) {
        const QString attributes = toText(text, length);
        connection.workbook.emplace(connectionAttribute(attributes, "DBQ"));
        // Nothing is asked of the user, so the text comes back unchanged as the completed one.
        put(completedLength, putText(completed, capacity, attributes));
    });
}

SQLRETURN SQLDisconnect(SQLHDBC handle)
{
    return attempt<ConnectionHandle>(handle, [](ConnectionHandle &connection) {
        connection.statements.clear();
        connection.workbook.reset();
    });
}

SQLRETURN SQLGetInfoW(SQLHDBC handle, SQLUSMALLINT type, SQLPOINTER value, SQLSMALLINT size,
                      SQLSMALLINT *length)
{
    const auto answer = [&](const QString &text) {
        // This call counts bytes, while putText counts characters. With two-byte characters, a
        // size of 20 gives a capacity of 10, and "03.00" reports a length of 10.
        constexpr int Unit = sizeof(SQLWCHAR);
        put(length, SQLSMALLINT(Unit * putText(value, size / Unit, text)));
    };
    return attempt(handle, [&](Handle &) {
        switch (type) {
        case SQL_DRIVER_ODBC_VER:
            return answer("03.00");
        case SQL_IDENTIFIER_QUOTE_CHAR:
            return answer(QChar(IdentifierQuote));
        case SQL_CONVERT_CHAR: // From this Qt learns that it may send wide texts.
            return put<SQLUINTEGER>(value, SQL_CVT_WCHAR);
        case SQL_CURSOR_COMMIT_BEHAVIOR:
        case SQL_CURSOR_ROLLBACK_BEHAVIOR:
            // Tells the caller that prepared statements survive the end of a transaction and need
            // not be prepared again.
            return put<SQLUSMALLINT>(value, SQL_CB_PRESERVE);
        default:
            throw NotSupported;
        }
    });
}

SQLRETURN SQLPrepareW(SQLHSTMT handle, SQLWCHAR *sql, SQLINTEGER length)
{
    return attempt<StatementHandle>(
        handle, [&](StatementHandle &object) { object.statement.prepare(toText(sql, length)); });
}

SQLRETURN SQLBindParameter(SQLHSTMT handle, SQLUSMALLINT number, SQLSMALLINT direction,
                           SQLSMALLINT type, SQLSMALLINT, SQLULEN, SQLSMALLINT, SQLPOINTER value,
                           SQLLEN, SQLLEN *size)
{
    return attempt<StatementHandle>(handle, [&](StatementHandle &object) {
        // Also after a refusal, the buffer of an earlier binding must not be read any more.
        object.statement.unbind(number);
        // Parameters are taken only as input and only as wide text; an output parameter or a C
        // integer gets HYC00.
        if (direction != SQL_PARAM_INPUT || type != SQL_C_WCHAR)
            throw NotSupported;
        // ODBC reads bound buffers at execution, not here. The caller may fill them after binding
        // and must keep them valid until then.
        object.statement.bind(number, {static_cast<SQLWCHAR *>(value), size});
    });
}

SQLRETURN SQLExecute(SQLHSTMT handle)
{
    return attempt<StatementHandle>(handle, [](StatementHandle &object) {
        object.statement.execute(*object.connection->workbook);
    });
}

SQLRETURN SQLNumResultCols(SQLHSTMT, SQLSMALLINT *count)
{
    // Zero columns tell the caller that there is no result set to fetch.
    put<SQLSMALLINT>(count, 0);
    return SQL_SUCCESS;
}

SQLRETURN SQLGetDiagRecW(SQLSMALLINT, SQLHANDLE handle, SQLSMALLINT record, SQLWCHAR *state,
                         SQLINTEGER *nativeCode, SQLWCHAR *message, SQLSMALLINT capacity,
                         SQLSMALLINT *length)
{
    // Read directly and not through attempt, which would clear the very error to be reported.
    const std::optional<Error> &error = static_cast<Handle *>(handle)->error;
    // A handle holds at most one error, so a caller counting up from 1 gets it first and
    // SQL_NO_DATA next.
    if (!error || record != 1)
        return SQL_NO_DATA;
    // A state has five characters, and the terminator needs a sixth.
    putText(state, SQL_SQLSTATE_SIZE + 1, error->state);
    put<SQLINTEGER>(nativeCode, 0);
    // Capacity and length count characters here, unlike in SQLGetInfoW.
    put(length, putText(message, capacity, error->message));
    return SQL_SUCCESS;
}

// Qt rejects or warns of a driver that lacks one of the following. Writing needs none of them.
// clang-format off
SQLRETURN SQLGetDiagFieldW(SQLSMALLINT, SQLHANDLE, SQLSMALLINT, SQLSMALLINT, SQLPOINTER,
                           SQLSMALLINT, SQLSMALLINT *) { return SQL_NO_DATA; }
// Settings are accepted without being stored, so that the caller's setup can go on.
SQLRETURN SQLSetEnvAttr(SQLHENV, SQLINTEGER, SQLPOINTER, SQLINTEGER) { return SQL_SUCCESS; }
SQLRETURN SQLSetStmtAttrW(SQLHSTMT, SQLINTEGER, SQLPOINTER, SQLINTEGER) { return SQL_SUCCESS; }
SQLRETURN SQLCloseCursor(SQLHSTMT) { return SQL_SUCCESS; }
// Statements run through SQLPrepareW and SQLExecute instead.
SQLRETURN SQLExecDirectW(SQLHSTMT handle, SQLWCHAR *, SQLINTEGER) { return refuse(handle); }
SQLRETURN SQLRowCount(SQLHSTMT handle, SQLLEN *) { return refuse(handle); }
// The reading calls from here on leave their outputs untouched.
SQLRETURN SQLFetchScroll(SQLHSTMT handle, SQLSMALLINT, SQLLEN) { return refuse(handle); }
SQLRETURN SQLFetch(SQLHSTMT handle) { return refuse(handle); }
SQLRETURN SQLGetStmtAttrW(SQLHSTMT handle, SQLINTEGER, SQLPOINTER, SQLINTEGER,
                          SQLINTEGER *) { return refuse(handle); }
SQLRETURN SQLGetData(SQLHSTMT handle, SQLUSMALLINT, SQLSMALLINT, SQLPOINTER, SQLLEN,
                     SQLLEN *) { return refuse(handle); }
SQLRETURN SQLDescribeColW(SQLHSTMT handle, SQLUSMALLINT, SQLWCHAR *, SQLSMALLINT, SQLSMALLINT *,
                          SQLSMALLINT *, SQLULEN *, SQLSMALLINT *,
                          SQLSMALLINT *) { return refuse(handle); }
SQLRETURN SQLColumnsW(SQLHSTMT handle, SQLWCHAR *, SQLSMALLINT, SQLWCHAR *, SQLSMALLINT, SQLWCHAR *,
                      SQLSMALLINT, SQLWCHAR *, SQLSMALLINT) { return refuse(handle); }
SQLRETURN SQLTablesW(SQLHSTMT handle, SQLWCHAR *, SQLSMALLINT, SQLWCHAR *, SQLSMALLINT, SQLWCHAR *,
                     SQLSMALLINT, SQLWCHAR *, SQLSMALLINT) { return refuse(handle); }
// clang-format on
