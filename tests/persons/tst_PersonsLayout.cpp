// The fit of the person dialogs: column widths that keep every caption whole within a table's width,
// fields and cells that cut a long value with an ellipsis and offer the whole value as tooltip, and
// the dialogs of the running plug-in on the demo company built with them.
#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <functional>

#include "CorvComponent/VaneTableView.h"
#include "DepartmentPicker.h"
#include "HoverToolTip.h"
#include "PluginHarness.h"
#include "RUZAR/KWCustomDialog.h"
#include "RUZAR/KWTableView.h"
#include "UI/Widgets/ElidedItemToolTips.h"
#include "UI/Widgets/ElidedLineEdit.h"
#include "UI/Widgets/HeaderColumnFitter.h"
#include "WindowDriver.h"

using Horalux::ElidedItemToolTips;
using Horalux::ElidedLineEdit;
using Horalux::HeaderColumnFitter;

namespace {
const QString kCompany = QStringLiteral("Brightwater Components Ltd.");  // the demo's top department
constexpr int kNarrow = 80;
constexpr int kWide = 400;
}  // namespace

class TestPersonsLayout : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<PluginHarness> m_harness;
    QWidget* m_page = nullptr;

    // Opens a dialog of the page with a click on its button and runs the steps inside the dialog's loop.
    void WithDialog(const char* button, const char* dialogName, const std::function<void(QWidget*)>& steps)
    {
        QWidget* opener = WindowDriver::VisibleChild(m_page, button);
        QVERIFY(WindowDriver::Reachable(opener, button));
        bool ran = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = m_page->findChild<RUZAR::KWCustomDialog*>(QLatin1String(dialogName));
            QVERIFY(dialog && dialog->isVisible());
            steps(dialog);
            ran = true;
            dialog->hide();
        });
        WindowDriver::Click(opener, button);
        QVERIFY(ran);
    }
    // Every shown column at least as wide as its caption, and all of them within the viewport.
    static void VerifyCaptionsWhole(QTreeView* view)
    {
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            if (view->isColumnHidden(column)) continue;
            const bool sorted = view->header()->sortIndicatorSection() == column;
            QVERIFY2(view->columnWidth(column) >= HeaderColumnFitter::CaptionWidth(view, column, sorted),
                     qPrintable(view->model()->headerData(column, Qt::Horizontal).toString()));
        }
        QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
    }

private slots:
    void initTestCase()
    {
        PluginHarness::Options options;
        options.demo = true;
        m_harness = std::make_unique<PluginHarness>(options);
        QVERIFY2(m_harness->Boot(), qPrintable(m_harness->Error()));
        m_harness->ShowPage(9);
        m_page = m_harness->Page(9);
        QVERIFY(m_page);
    }
    void cleanupTestCase() { m_harness->Shutdown(); }

    void fitKeepsCaptionsWhole_data()
    {
        QTest::addColumn<QVector<int>>("given");
        QTest::addColumn<QVector<int>>("captions");
        QTest::addColumn<int>("room");
        QTest::addColumn<QVector<int>>("widths");
        QTest::newRow("room enough") << QVector<int>{90, 90} << QVector<int>{50, 60} << 200
                                     << QVector<int>{90, 90};
        QTest::newRow("caption wider than given")
            << QVector<int>{90, 30} << QVector<int>{50, 80} << 0 << QVector<int>{90, 80};
        // 350 wanted in 300: the name column (surplus 40) gives first, then the surpluses even out.
        QTest::newRow("excess from the largest surplus")
            << QVector<int>{90, 90, 90, 30} << QVector<int>{80, 50, 70, 80} << 300
            << QVector<int>{86, 57, 77, 80};
        QTest::newRow("never below a caption")
            << QVector<int>{90, 90} << QVector<int>{70, 80} << 100 << QVector<int>{70, 80};
        QTest::newRow("no limit") << QVector<int>{50, 20} << QVector<int>{40, 30}
                                  << int(HeaderColumnFitter::kUnlimited) << QVector<int>{50, 30};
    }
    void fitKeepsCaptionsWhole()
    {
        QFETCH(QVector<int>, given);
        QFETCH(QVector<int>, captions);
        QFETCH(int, room);
        QFETCH(QVector<int>, widths);
        QCOMPARE(HeaderColumnFitter::Fit(given, captions, room), widths);
    }

    // The page's department tree is narrow: a department name it cuts rests its whole text in the
    // tooltip, one it shows whole offers none.
    void departmentTreeOffersCutNamesWhole_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<bool>("cut");
        QTest::newRow("the company, cut") << kCompany << true;
        QTest::newRow("a short name, whole") << QStringLiteral("Warehouse") << false;
    }
    void departmentTreeOffersCutNamesWhole()
    {
        QFETCH(QString, department);
        QFETCH(bool, cut);
        auto* tree =
            m_page->findChild<QWidget*>("m_pAcsDepTreeWidget")->findChild<QTreeView*>("treeDepartment");
        QVERIFY(tree && tree->isVisible());
        tree->expandAll();
        QApplication::processEvents();
        const QModelIndexList found =
            tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, department, 1,
                                 Qt::MatchStartsWith | Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);  // the name is followed by the person count
        const QString whole = found.first().data().toString();
        QCOMPARE(HoverToolTipAt(tree, tree->visualRect(found.first()).center()), cut ? whole : QString());
    }

    void elidedLineEditCutsOnlyWhatDoesNotFit()
    {
        QWidget host;
        auto* edit = new ElidedLineEdit(&host);
        edit->setFixedWidth(kNarrow);
        host.show();
        edit->setText(kCompany);
        QVERIFY(edit->IsElided());
        QCOMPARE(edit->text(), kCompany);
        QCOMPARE(edit->toolTip(), kCompany);
        QVERIFY(edit->ShownText().endsWith(QChar(0x2026)));
        QVERIFY(edit->fontMetrics().horizontalAdvance(edit->ShownText()) < kNarrow);
        edit->setFixedWidth(kWide);
        QVERIFY(!edit->IsElided());
        QVERIFY(edit->toolTip().isEmpty());
        QCOMPARE(edit->ShownText(), kCompany);
        // A tooltip of the field's own is left alone.
        edit->setToolTip(QStringLiteral("Department"));
        edit->setText(QStringLiteral("Sales"));
        QCOMPARE(edit->toolTip(), QStringLiteral("Department"));

        // As the line edit of an editable combo the combo's text stays whole.
        QComboBox combo(&host);
        combo.setEditable(true);
        combo.setFixedWidth(kNarrow);
        ElidedLineEdit* field = ElidedLineEdit::InstallIn(&combo);
        QCOMPARE(combo.lineEdit(), field);
        combo.setEditText(kCompany);
        QCOMPARE(combo.currentText(), kCompany);
        QVERIFY(field->IsElided());
        QCOMPARE(field->toolTip(), kCompany);
    }

    void cutCellsOfferTheirWholeText()
    {
        QStandardItemModel model(2, 1);
        model.setItem(0, 0, new QStandardItem(kCompany));
        auto* own = new QStandardItem(kCompany);
        own->setToolTip(QStringLiteral("own"));
        model.setItem(1, 0, own);
        QTreeView view;
        view.setModel(&model);
        view.header()->setStretchLastSection(false);
        ElidedItemToolTips::Install(&view);
        view.show();
        view.setColumnWidth(0, kNarrow);
        QCOMPARE(ElidedItemToolTips::ToolTipFor(&view, model.index(0, 0)), kCompany);
        QVERIFY(ElidedItemToolTips::ToolTipFor(&view, model.index(1, 0)).isEmpty());  // the model's own
        view.setColumnWidth(0, kWide);
        QVERIFY(ElidedItemToolTips::ToolTipFor(&view, model.index(0, 0)).isEmpty());
    }

    // The first person dialog of the session: the photo fills its frame, the department's name
    // shows whole in the box that spans the free cell beside it, and the card reader's status,
    // longer than the card field, is at hand as its tooltip.
    void personDialogShowsPhotoAndDepartmentWhole()
    {
        WithDialog("m_btnManaualSendCard", "ATTUserDlg", [](QWidget* dialog) {
            QApplication::processEvents();
            auto* picture = dialog->findChild<QLabel*>("lblPicture");
            QVERIFY(picture);
            const QPixmap shown = picture->pixmap(Qt::ReturnByValue);
            QVERIFY(!shown.isNull());
            QCOMPARE(shown.size(), picture->contentsRect().size());
            // The plug-in has its own copy of the class: its name, not a cast, tells it.
            auto* departments = dialog->findChild<QComboBox*>("cboPersonDeps");
            QLineEdit* edit = departments->lineEdit();
            QCOMPARE(edit->metaObject()->className(), "Horalux::ElidedLineEdit");
            QCOMPARE(departments->currentText(), kCompany);
            QVERIFY2(edit->fontMetrics().horizontalAdvance(kCompany) < edit->contentsRect().width(),
                     qPrintable(QString::number(edit->contentsRect().width())));
            QVERIFY(edit->toolTip().isEmpty());  // nothing cut, nothing to tell
            auto* card = dialog->findChild<QLineEdit*>("EditPersonCardNO");
            QVERIFY(!card->placeholderText().isEmpty());
            QCOMPARE(card->toolTip(), card->placeholderText());
        });
    }

    // Eight hexadecimal digits with the wide letters show whole in the card column, and the usual
    // names in the name column, which takes the scroll bar's room while the short list shows none;
    // a longer name shows cut and rests its whole text in the tooltip, as does the department of
    // the details.
    void massIssuingFitsItsFixedTable()
    {
        WithDialog("m_btnAutoSendCard", "ATTMassSendCardDlg", [](QWidget* dialog) {
            auto* table = dialog->findChild<QTreeView*>("tableCardList");
            QAbstractItemModel* model = table->model();
            const QStringList names = {QStringLiteral("Nora Quill"), QStringLiteral("Owen Pike"),
                                       QStringLiteral("Maximiliane Oberhollenzer")};
            const int nameColumn = 1;
            const int cardColumn = 2;
            while (model->rowCount() < names.size()) QVERIFY(model->insertRow(model->rowCount()));
            for (int row = 0; row < names.size(); ++row)
                QVERIFY(model->setData(model->index(row, nameColumn), names[row]));
            QVERIFY(model->setData(model->index(0, cardColumn), QStringLiteral("0000AAFF")));
            QApplication::processEvents();
            QVERIFY(!table->verticalScrollBar()->isVisible());
            VerifyCaptionsWhole(table);
            QAbstractItemView* cells = table;  // the tree view hides the delegate's width need
            QVERIFY2(cells->sizeHintForColumn(cardColumn) <= table->columnWidth(cardColumn),
                     qPrintable(QString("%1 > %2")
                                    .arg(cells->sizeHintForColumn(cardColumn))
                                    .arg(table->columnWidth(cardColumn))));
            for (int row = 0; row + 1 < names.size(); ++row)
                QVERIFY2(HoverToolTip(table, row, nameColumn).isEmpty(), qPrintable(names[row]));
            QCOMPARE(HoverToolTip(table, names.size() - 1, nameColumn), names.last());

            // The dialog's fixed width leaves the field a few pixels short of the demo's department.
            auto* department = dialog->findChild<QLineEdit*>("editDetailDepartment");
            department->setText(kCompany);
            QCOMPARE(RestingToolTip(department), kCompany);
        });
    }

    // The rights dialog's department picker shows its prompt whole.
    void rightsDepartmentPickerShowsItsPromptWhole()
    {
        WithDialog("btnRightSet", "ATTRightManagerDialog", [](QWidget* dialog) {
            QApplication::processEvents();
            QLineEdit* edit =
                dialog->findChild<QWidget*>("cmbDeptSelect")->findChild<QComboBox*>()->lineEdit();
            const int needs = edit->fontMetrics().horizontalAdvance(edit->placeholderText());
            QVERIFY2(needs < edit->contentsRect().width(), qPrintable(QString("%1").arg(needs)));
        });
    }

    // The rights dialog's device tree keeps its given width of at most 200: the longer device names
    // are cut and rest their whole text in the tooltip.
    void rightsDeviceTreeOffersCutNamesWhole()
    {
        WithDialog("btnRightSet", "ATTRightManagerDialog", [](QWidget* dialog) {
            QApplication::processEvents();
            auto* devices = dialog->findChild<QTreeView*>("tvDevice");
            devices->expandAll();
            const QModelIndexList terminal =
                devices->model()->match(devices->model()->index(0, 0), Qt::DisplayRole,
                                        QStringLiteral("Main Entrance Terminal"), 1, Qt::MatchRecursive);
            QCOMPARE(terminal.size(), 1);
            QCOMPARE(HoverToolTipAt(devices, devices->visualRect(terminal.first()).center()),
                     QStringLiteral("Main Entrance Terminal"));
        });
    }

    void rightsListKeepsItsCaptionsInEditMode()
    {
        WithDialog("btnRightSet", "ATTRightManagerDialog", [](QWidget* dialog) {
            QVERIFY(DepartmentPicker::ChooseInBox(dialog, "cmbDeptSelect", 1));
            QVERIFY(WindowDriver::Click(dialog->findChild<QAbstractButton*>("btnEditEnable")));
            QApplication::processEvents();
            RUZAR::KWTableView* view =
                dialog->findChild<CorvComponent::VaneTableView*>("UserTablelist")->GetTableView();
            QVERIFY(!view->isColumnHidden(0));
            VerifyCaptionsWhole(view);
        });
    }
};

QTEST_MAIN(TestPersonsLayout)
#include "tst_PersonsLayout.moc"
