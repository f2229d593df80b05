/*
 * Fills the framework's one global workspace with a design for a test. The constructor resets that
 * workspace and gives it a single frame, the other methods add to it, and the destructor resets it
 * again. As the state is global, two designs alive at once would overwrite each other.
 */
#include "TestDesign.h"

#include "toolkit/TargetPath.h"

using namespace standin;

static QVariantHash named(QVariantHash attributes, const QString &name)
{
    // A name given by the caller wins, even an empty one, since only the key is looked for.
    if (!attributes.contains("base/text"))
        attributes.insert("base/text", name);
    return attributes;
}

// What a plug-in published when it was loaded outlives the designs that it is shown.
static void resetWorkspace()
{
    Workspace fresh;
    fresh.publicData = workspace().publicData;
    workspace() = std::move(fresh);
    setTargetFolder({});
}

TestDesign::TestDesign()
{
    resetWorkspace();
    workspace().design.frames.push_back(std::make_unique<DesignFrame>("frame"));
    workspace().currentFrame = &frame();
}

TestDesign::~TestDesign()
{
    resetWorkspace();
}

DesignFrame &TestDesign::frame() const
{
    return *workspace().design.frames.front();
}

DesignElement *TestDesign::add(const QString &id, const QString &type,
                               const QVariantHash &attributes)
{
    return frame().add(id, type, named(attributes, id));
}

DesignElement *TestDesign::addGroup(const QString &id, const QString &type,
                                    const QVector<QVariantHash> &members)
{
    DesignElement *group = add(id, type);
    int number = 0;
    // Members are numbered from 1 and their type loses its first part: the group "a" of type
    // "plural.device.ipc.M" gets the member "a-1" of type "device.ipc.M".
    for (const QVariantHash &attributes : members) {
        const QString memberId = id + '-' + QString::number(++number);
        frame().add(memberId, type.section('.', 1), named(attributes, memberId), group);
    }
    return group;
}

void TestDesign::link(const QString &firstId, const QString &secondId)
{
    // A wrong id is a mistake in the test itself, so it ends the program.
    if (!frame().link(firstId, secondId))
        qFatal("cannot link %s and %s", qPrintable(firstId), qPrintable(secondId));
}

void TestDesign::setParameters(const QString &model, const QVector<DeviceParameterTreeItem> &groups)
{
    workspace().design.products.insert(model, groups);
}

void TestDesign::setLanguage(int language)
{
    workspace().design.language = language;
}

DeviceParameterTreeItem parameter(const QString &name, const QStringList &values)
{
    DeviceParameterTreeItem item{name, {}};
    for (const QString &value : values)
        item.children.append({value, {}});
    return item;
}
