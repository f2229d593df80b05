/*
 * Returns a copy of a JSON design in which some values are swapped, emptied or left out. damaged()
 * decides on a single value and passes containers to damagedObject() and damagedArray(), which
 * call it again for their contents. The draws come from one seeded generator, so the damage
 * depends on the seed and on what was damaged before.
 */
#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <random>

/// Spoils a design at random, mostly in ways that the host's reader lets through.
class DesignDamager
{
public:
    explicit DesignDamager(unsigned seed)
        : random(seed)
    {
    }

    QJsonValue damaged(const QJsonValue &value, const QString &key = {})
    {
        // Tested before the keys are looked at, so links, ids and whole objects can turn into null
        // too, if rarely.
        if (oneIn(5000))
            return QJsonValue::Null;
        // A changed id would leave a link pointing at no element, and the reader refuses such a
        // file.
        if (key == "links" || key == "id")
            return value;
        if (value.isObject())
            return damagedObject(value.toObject(), key == "attributes");
        if (value.isArray())
            return damagedArray(value.toArray(), key);
        if (!oneIn(6))
            return value;
        // Keeps one to three leading parts, so that the type often still belongs to a known
        // family: "device.nvr.N" with a draw of 1 and the text "007" becomes "device.nvr.007".
        if (key == "type")
            return value.toString().section('.', 0, int(random() % 3)) + '.' + oddText();
        // Texts stay texts and other values become numbers.
        return value.isString() ? QJsonValue(oddText()) : QJsonValue(oddNumber(key));
    }

private:
    bool oneIn(unsigned chances) { return random() % chances == 0; }

    QJsonObject damagedObject(const QJsonObject &object, bool isAttributes)
    {
        QJsonObject result;
        for (auto field = object.begin(); field != object.end(); ++field) {
            // Of 32 attributes, about 2 are left out, 1 becomes an odd text and 1 a list; the
            // other 28 go through damaged().
            if (!isAttributes || !oneIn(8))
                result[field.key()] = damaged(field.value(), field.key());
            else if (oneIn(2))
                result[field.key()] = oneIn(2) ? QJsonValue(oddText()) : QJsonArray{oddText(), ""};
        }
        return result;
    }

    QJsonArray damagedArray(const QJsonArray &array, const QString &key)
    {
        QJsonArray result;
        // Other lists keep their length, as a position, for one, must have two entries to be read.
        if ((key == "members" || key == "parameters" || key == "values") && oneIn(6))
            return result;
        for (const QJsonValue &item : array)
            result << damaged(item);
        return result;
    }

    QString oddText()
    {
        // In the schedule text, the hours of the two days are finite one by one but exceed the
        // range of a double when added up.
        static const QStringList texts{"",
                                       " ",
                                       "nan",
                                       "-inf",
                                       "1e308",
                                       "2147483647",
                                       "007",
                                       "=1+1",
                                       "'",
                                       "<b>&</i>",
                                       "\\}{\\par",
                                       "a\r\nb\t",
                                       QString(QChar(0)) + "\x01\x1b",
                                       "前门 📷",
                                       "[a]:/?*",
                                       "History",
                                       "_x0041_",
                                       "1,1e308;2,1e308;,;",
                                       "..",
                                       "pictures",
                                       QString(QChar(0xfffe)),
                                       QString(3000, 'W')};
        return texts.at(int(random() % texts.size()));
    }

    double oddNumber(const QString &key)
    {
        static const QVector<double> numbers{0, -1, 0.5, 2147483647, 1e19, 1e308, -1e308};
        // The reader wants a whole number for the language, so 0.5 would cost the whole design.
        return key == "language" ? 0 : numbers.at(int(random() % numbers.size()));
    }

    std::mt19937 random;
};
