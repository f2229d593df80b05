#pragma once

#include "framework/Workspace.h"

/// An empty design with one current frame, "frame", in the framework for as long as it lives.
class TestDesign
{
public:
    TestDesign();
    ~TestDesign();
    Q_DISABLE_COPY(TestDesign)

    standin::DesignFrame &frame() const;

    /// Adds a top-level element. Its name is its id unless \a attributes give another.
    standin::DesignElement *add(const QString &id, const QString &type,
                                const QVariantHash &attributes = {});
    /// Adds a group such as "plural.device.ipc.M" with the members "<id>-1", "<id>-2" and so on.
    standin::DesignElement *addGroup(const QString &id, const QString &type,
                                     const QVector<QVariantHash> &members);
    void link(const QString &firstId, const QString &secondId);

    void setParameters(const QString &model, const QVector<DeviceParameterTreeItem> &groups);
    void setLanguage(int language);
};

/// A parameter with its values, for a group: {"Camera", {parameter("Lens", {"4 mm"})}}.
DeviceParameterTreeItem parameter(const QString &name, const QStringList &values);
