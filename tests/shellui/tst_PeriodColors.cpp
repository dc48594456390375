// The colour dictionary, the palette's names by language and the colour combo box.
#include <QAbstractItemView>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "Lumenkit/CommonFun.h"
#include "UI/Common/AttendanceItemRole.h"
#include "UI/Common/CColorComboBox.h"
#include "UI/Common/CPeriodColor.h"
#include "UI/Common/ColorSwatch.h"
#include "UI/Common/DictionaryInfo.h"

using namespace Horalux;

namespace {
// Writes a small dictionary to disk, reads it back and follows its entries into palette items and
// on into the combo box. ReadFile gives the raw entries, BuildItems picks one name for the wanted
// language, and SetColorList fills the rows, leaving out id 100. The sample holds odd cases, such
// as an element before the first entry and an entry with no code or colour. One test uses the
// shared CPeriodColor instance and the shipped dictionary instead.
const char kDictionary[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ColorDictionary>
  <Other idCode="7"/>
  <ColorInfo id="1" idCode="0" strMemo="Lan" strInName="Blue" strInName_de="Blau" strParam1="#0000FF"/>
  <ColorInfo id="2" idCode="100" strMemo="Hui" strInName="Grey" strParam1="#808080"/>
  <Extra id="3" idCode="5" strMemo="Hong" strInName="Red" strParam1="#FF0000" strParam2="x"/>
  <ColorInfo id="4" strInName="Plain"/>
</ColorDictionary>
)";
}  // namespace

class TestPeriodColors : public QObject {
    Q_OBJECT
private:
    // Goes through a real file because ReadFile takes a path. The entries are returned by value,
    // so they outlive the temporary folder, which is deleted together with dir.
    std::vector<ColorInfo> ReadSample()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("ColorDictionary.xml");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(kDictionary);
        // Closing writes out the buffered bytes; without it ReadFile could find an empty or
        // partial file.
        file.close();
        std::vector<ColorInfo> entries;
        CDictionaryInfo::ReadFile(path.toStdString(), "ColorDictionary", entries);
        return entries;
    }

private slots:
    // The skin files are found relative to the resources folder, as in the running host.
    void initTestCase() { QVERIFY(QDir::setCurrent(Lumenkit::CommonFun::FindResourceRoot())); }

    void shippedDictionaryAndTintedSwatches()
    {
        QList<PeriodColorItem> items;
        CPeriodColor::Instance()->GetColorList(items);
        PeriodColorItem rest;
        CPeriodColor::Instance()->GetColor(100, rest);
        QCOMPARE(rest.colorId, 100);
        PeriodColorItem first;
        CPeriodColor::Instance()->GetColor(0, first);
        QVERIFY(QColor(first.color).isValid());
        PeriodColorItem unknown;
        // A marker: GetColor must leave the item alone when the id is not in the dictionary.
        unknown.name = "keep";
        CPeriodColor::Instance()->GetColor(12345, unknown);
        QCOMPARE(unknown.name, QString("keep"));

        const QImage& base = ColorSwatch::BaseImage();
        QVERIFY(!base.isNull());
        const QImage swatch = ColorSwatch::Make(QColor(first.color));
        int opaque = 0;
        for (int x = 0; x < swatch.width(); ++x) {
            for (int y = 0; y < swatch.height(); ++y) {
                if (qAlpha(swatch.pixel(x, y)) != 255) continue;
                ++opaque;
                QCOMPARE(QColor(swatch.pixel(x, y)).name(), QColor(first.color).name());
            }
        }
        // Without this check the loop would also pass on a swatch with no opaque pixel at all.
        QVERIFY(opaque > 0);

        CColorComboBox combo;
        combo.SetColorList(items);
        QCOMPARE(combo.count(), items.size() - 1);
        QVERIFY(!combo.itemIcon(0).isNull());
    }

    void readsEntriesFromTheFirstColorInfoOn()
    {
        const std::vector<ColorInfo> entries = ReadSample();
        QCOMPARE(entries.size(), size_t(4));  // "Other" before the first entry is not one
        QCOMPARE(entries[0].idCode, 0);
        // Translated names are kept under the full attribute name; at() throws if the key is
        // absent.
        QCOMPARE(entries[0].names.at("strInName_de"), std::string("Blau"));
        QCOMPARE(entries[2].idCode, 5);  // another element name after the first entry still counts
        QCOMPARE(entries[2].strParam2, std::string("x"));
        QCOMPARE(entries[3].idCode, 0);  // absent idCode
        QCOMPARE(entries[3].strParam1, std::string());
    }

    void missingOrForeignFilesGiveNothing()
    {
        std::vector<ColorInfo> entries{ColorInfo()};
        CDictionaryInfo::ReadFile("/nonexistent/ColorDictionary.xml", "ColorDictionary", entries);
        QCOMPARE(entries.size(), size_t(1));  // ReadFile appends; nothing to append
        std::vector<ColorInfo> none;
        QTemporaryDir dir;
        QFile file(dir.filePath("x.xml"));
        file.open(QIODevice::WriteOnly);
        // The inner ColorInfo must not be picked up, because the root is Other and not the
        // ColorDictionary asked for.
        file.write("<Other><ColorInfo idCode=\"1\"/></Other>");
        file.close();
        CDictionaryInfo::ReadFile(file.fileName().toStdString(), "ColorDictionary", none);
        QVERIFY(none.empty());
    }

    void namesByLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("zh_cn") << "zh_cn"
                               << "Lan"
                               << "Hui";
        // For de the first entry has strInName_de and gives Blau; the second has none and falls
        // back to strInName, Grey. The zh_cn row above takes strMemo instead.
        QTest::newRow("own name") << "de"
                                  << "Blau"
                                  << "Grey";
        QTest::newRow("fallback") << "en"
                                  << "Blue"
                                  << "Grey";
    }
    void namesByLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const QList<PeriodColorItem> items = CPeriodColor::BuildItems(ReadSample(), language);
        QCOMPARE(items.size(), 4);
        QCOMPARE(items[0].name, first);
        QCOMPARE(items[1].name, second);
        QCOMPARE(items[0].color, QString("#0000FF"));
    }

    void comboSkipsRestColourAndKeepsIds()
    {
        QList<PeriodColorItem> items = CPeriodColor::BuildItems(ReadSample(), "en");
        CColorComboBox combo;
        combo.SetColorList(items);
        QCOMPARE(combo.count(), 3);
        QStringList names;
        for (int row = 0; row < combo.count(); ++row) {
            names << combo.itemText(row);
            QVERIFY(combo.itemData(row, PeriodColorRole).toInt() != 100);
        }
        QCOMPARE(names, QStringList({"Blue", "Red", "Plain"}));
        // Row 1 is Red with code 5. The skipped Grey shifts the rows, so a row number is not a
        // position in the dictionary.
        combo.setCurrentIndex(1);
        QCOMPARE(combo.GetCurrentColorId(), 5);
        CColorComboBox empty;
        // With no rows the id is 0, which is also Blue's code, so 0 alone does not tell that
        // nothing is chosen.
        QCOMPARE(empty.GetCurrentColorId(), 0);
    }

    void disabledPopupIgnoresTheMouse()
    {
        QList<PeriodColorItem> items = CPeriodColor::BuildItems(ReadSample(), "en");
        CColorComboBox combo;
        combo.SetColorList(items);
        combo.SetPopupEnabled(false);
        combo.show();
        // Waits until the box is on screen, so that a hidden popup after the click is due to the
        // disabled mouse and not to an unshown window.
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        QTest::mouseClick(&combo, Qt::LeftButton);
        QVERIFY(!combo.view()->isVisible());
        QTest::keyClick(&combo, Qt::Key_Down);  // the keyboard still works
        // SetColorList left row 0 current, so one Down key gives row 1.
        QCOMPARE(combo.currentIndex(), 1);
    }
};

QTEST_MAIN(TestPeriodColors)
#include "tst_PeriodColors.moc"
