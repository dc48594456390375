#include "ScreenShooter.h"

#include <QApplication>
#include <QDialog>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>
#include <cstdio>

#include "CutButtons.h"
#include "PluginHarness.h"

namespace {
constexpr int kSettleMs = 150;
constexpr int kPageCount = 10;
}  // namespace

ScreenShooter::ScreenShooter(PluginHarness& harness, const QDir& folder)
    : m_harness(harness), m_folder(folder)
{
}

bool ScreenShooter::Save(QWidget* widget, const QString& name)
{
    QTest::qWait(kSettleMs);
    const QString path = m_folder.filePath(name + QStringLiteral(".png"));
    bool ok = widget && widget->grab().save(path);
    std::printf("%s %s\n", ok ? "saved" : "FAILED", qPrintable(path));
    // A picture with a button cut off by the row that holds it counts as failed.
    for (const QString& cut : CutButtons(widget)) {
        std::printf("CUT %s: %s\n", qPrintable(name), qPrintable(cut));
        ok = false;
    }
    ok ? ++m_saved : ++m_failed;
    return ok;
}

void ScreenShooter::SavePages()
{
    for (int index = 0; index < kPageCount; ++index) {
        QWidget* page = m_harness.Page(index);
        if (!page) continue;
        m_harness.ShowPage(index);
        Save(m_harness.Workspace(),
             QStringLiteral("page-%1-%2").arg(index, 2, 10, QChar('0')).arg(page->objectName()));
    }
}

void ScreenShooter::SaveDialog(const QString& name, const std::function<void()>& opener)
{
    bool shot = false;
    // The dialog runs its own event loop: take the picture from inside it.
    QTimer::singleShot(kSettleMs, [this, name, &shot] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) dialog = QApplication::activePopupWidget();
        if (!dialog) dialog = QApplication::activeWindow();
        if (dialog && dialog != m_harness.Workspace()) {
            Save(dialog, name);
            shot = true;
            // The wait dialog refuses reject and close: it ends only when its job does.
            if (dialog->metaObject()->indexOfSlot("OnStopWaitImmediately()") >= 0)
                QMetaObject::invokeMethod(dialog, "OnStopWaitImmediately");
            else if (auto* asDialog = qobject_cast<QDialog*>(dialog))
                asDialog->reject();
            else
                dialog->close();
        }
    });
    opener();
    QTest::qWait(kSettleMs * 2);
    if (!shot) {
        std::printf("FAILED %s: no dialog opened\n", qPrintable(name));
        ++m_failed;
    }
}
