/*
 * Checks the records and helper functions that the report pages offer to other code, as opposed to
 * the texts they show. A test puts devices into a TestDesign, adjusts the shared workspace and
 * only then builds a page, because the page has to find both in place. Records are flattened into
 * one string each, so that a single QCOMPARE covers a whole list. The static functions for product
 * keys and schedules need no design.
 */
#include "TestDesign.h"
#include "toolkit/TargetPath.h"
#include "ui/OutputReportWidget/BandwidthWidget/BandwidthWidget.h"
#include "ui/OutputReportWidget/DeviceListWidget/DeviceListWidget.h"
#include "ui/OutputReportWidget/ProductInfoWidget/DevicePropertiesWidget.h"
#include "ui/OutputReportWidget/ProductInfoWidget/ProductInfoWidget.h"
#include "ui/OutputReportWidget/StorageWidget/StorageWidget.h"

#include <QTest>

// What the pages hand out beyond the texts that the exported files show.
class ExportRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void deviceListDescribesEveryButton()
    {
        TestDesign design;
        // Leaves the second main type without texts. Its place must stay as a record with id 0, no
        // name and no headers, so that the types after it keep their positions.
        standin::workspace().mainDeviceTypes[1] = QStringList();
        const QVariantHash equipped{{"network/ip", "10.0.0.5"},
                                    {"information/remark", "remark"},
                                    {"accessory/lens", QStringList{"L1", "L2"}}};
        design.addGroup("ip", "plural.device.ipc.C", {{}});
        design.addGroup("analog", "plural.device.analogCamera.A", {{}, equipped});
        design.add("nvr", "device.nvr.N", equipped);
        const DeviceListWidget page;

        QStringList summaries;
        const QVector<DeviceTypeInfo> types = page.getDeviceListData();
        for (const DeviceTypeInfo &type : types) {
            summaries << QString::asprintf("%d %s: network %d, %d x %d", type.mainTypeId,
                                           qPrintable(type.typeName), type.network,
                                           type.rows.size(), type.headers.size());
        }
        QCOMPARE(summaries,
                 (QStringList{"1 IP Camera: network 1, 1 x 8", "0 : network 0, 0 x 0",
                              "3 NVR: network 1, 1 x 8", "4 Analog Camera: network 0, 2 x 4",
                              "5 Analog PTZ: network 0, 0 x 4", "6 DVR: network 1, 0 x 8",
                              "7 Switch: network 0, 0 x 4"}));
        // The second analog member has a remark, an address and lenses. Its remark arrives, but
        // its ip stays empty because this is not a network type.
        QCOMPARE(types[3].rows[1].remark, "remark");
        QCOMPARE(types[3].rows[1].ip, "");

        const QVector<AccessoryTypeInfo> accessories = page.getAccessoryData();
        // The recorder has the same lenses and the first analog camera has none, yet only the
        // second camera yields a row.
        QCOMPARE(accessories.size(), 1);
        QCOMPARE(accessories[0].mainTypeId, 4);
        QCOMPARE(accessories[0].rows.size(), 1);
        const AccessoryRow &camera = accessories[0].rows[0];
        QCOMPARE((QStringList{camera.type, camera.name, camera.ip} + camera.mount + camera.lens),
                 (QStringList{"A", "analog-2", "", "L1", "L2"}));
    }

    void productCarriesKeyIdAndPicture()
    {
        TestDesign design;
        standin::setTargetFolder("/pictures");
        // Removes the last main type, Switch, so the switch below gets id 0 and no type name but
        // still yields a record.
        standin::workspace().mainDeviceTypes.removeLast();
        design.addGroup("g", "plural.device.networkPTZ.P", {{{"specifications/Picture", "p.png"}}});
        design.add("switch", "device.switch.S");

        QStringList summaries;
        const QVector<ProductInfo> products = ProductInfoWidget().getProductInfoData();
        for (const ProductInfo &product : products) {
            summaries << QStringList{QString::number(product.mainTypeId), product.mainTypeName,
                                     product.key, product.picture}
                             .join('|');
        }
        QCOMPARE(summaries, (QStringList{"2|Network PTZ|plural.device.networkPTZ.P|/pictures/p.png",
                                         "0||device.switch.S|/pictures/"}));
    }

    void pagesBuiltWithoutAFrameAreEmpty()
    {
        const QVector<DeviceTypeInfo> types = DeviceListWidget().getDeviceListData();
        QCOMPARE(types.size(), 7);
        for (const DeviceTypeInfo &type : types)
            QVERIFY(type.rows.isEmpty());
        QVERIFY(DeviceListWidget().getAccessoryData().isEmpty());
        QVERIFY(ProductInfoWidget().getProductInfoData().isEmpty());
        QVERIFY(BandwidthWidget().getBandwidthData().isEmpty());
        // Storage data have one entry even without a frame, so their size does not tell whether
        // there is anything to show.
        QCOMPARE(StorageWidget().getStorageData().size(), 1);
        QVERIFY(!BandwidthWidget().hasData() && !StorageWidget().hasData());
    }

    void splitsProductKeys_data()
    {
        QTest::addColumn<QString>("parts");
        QTest::newRow("device.nvr.A.B") << "nvr|A";
        QTest::newRow("plural.device.ipc.M") << "ipc|M";
        QTest::newRow("plural.device.ipc") << "ipc|";
        // The plural prefix shifts both parts by one place, but only in lower case. Here it is an
        // ordinary first part, so the next two, device and ipc, are returned.
        QTest::newRow("Plural.device.ipc.M") << "device|ipc";
        QTest::newRow("device..M") << "|M";
        // Two parts are too few for a main type, whereas a single part, as in the next row, comes
        // back whole.
        QTest::newRow("device.nvr") << "|";
        QTest::newRow("text") << "text|";
    }

    void splitsProductKeys()
    {
        // The row's name is also the input, so renaming a row changes what is tested.
        const QString key = QTest::currentDataTag();
        QTEST(QString(DevicePropertiesWidget::mainTypeFromKey(key) + '|'
                      + DevicePropertiesWidget::modelFromKey(key)),
              "parts");
    }

    void formatsAScheduleInKeyOrder()
    {
        // The piece x has no comma and is dropped.
        QCOMPARE(StorageWidget::formatSchedule(StorageWidget::parseSchedule("2,8;x;1,7.5")),
                 "1,7.5;2,8");
    }
};

QTEST_MAIN(ExportRecordsTest)
#include "tst_export_records.moc"
