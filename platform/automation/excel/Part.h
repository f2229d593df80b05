#pragma once

#include "Xml.h"
#include "Zip.h"

#include <QSet>

namespace automation::excel {

/// One file of a package. Unless it is edited, it is saved with the bytes that it came with.
class Part
{
public:
    explicit Part(ZipEntry entry);

    /// The path within the package, without a leading slash.
    QString name() const { return QString::fromUtf8(entry.name); }
    bool isXml() const;

    /// Reads the XML, taking its elements and attributes off \a nodeBudget. Throws Unusable.
    void parse(int &nodeBudget);
    /// The root element, for reading; null before parse(). The format's own elements have no
    /// namespace prefix, whatever they had in the file.
    Node root() const { return document.document_element(); }
    /// The root element, for changing.
    Node edit();
    bool isEdited() const { return edited; }
    /// The ids of the relationships that the XML named when it was read.
    const QSet<QString> &usedIds() const { return usedIds_; }

    ZipEntry toEntry() const;

private:
    void check(int &nodeBudget);

    ZipEntry entry;
    pugi::xml_document document;
    QSet<QString> usedIds_;
    bool edited = false;
};

} // namespace automation::excel
