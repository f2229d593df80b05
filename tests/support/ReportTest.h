#pragma once

#include "Plugins.h"
#include "ReportDriver.h"
#include "TestDesign.h"
#include "host/Skin.h"

#include <QTest>

#include <optional>

/// The base of tests that drive the report dialog through the loaded module, in the host's skin.
class ReportTest : public QObject
{
protected:
    ReportTest()
    {
        standin::applySkin();
        plugin.emplace();
    }

    /// Opens the dialog on the design as it now is.
    void inDialog(const std::function<void(ReportDriver &)> &work)
    {
        QVERIFY(ReportDriver::run(plugin->widget(), work));
    }

private:
    std::optional<ReportPlugin> plugin;
};
