// The person manager page's person list files: the export through PersonListExporter and the
// import through PersonListImporter, with the page's progress bar while they run.
#include <QCoreApplication>
#include <QFileDialog>

#include "AttUserManagerWidget.h"
#include "Core/ATTCommon.h"
#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/GetConfigPath.h"
#include "CorvModel/UserModel.h"
#include "Lumenkit/AxExcelFunction.h"
#include "PersonListExporter.h"
#include "PersonListImporter.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWProgressBar.h"
#include "UI/Common/SaveFolder.h"
#include "ui_AttUserManagerWidget.h"

namespace Horalux {

namespace {
const char kPhotoFolder[] = "PersonPic";
constexpr int kProgressSteps = 20;
constexpr int kFiveColumnSheet = 5;  // the short sheet layout: number, name, sex, certificate type and number
}  // namespace

// --- Person list export and import ---------------------------------------------------------

QString AttUserManagerWidget::CardTypeName(int cardType)
{
    return PersonListExporter::CardTypeName(cardType);
}

void AttUserManagerWidget::CopyFileW(const QString& source, QString target)
{
    PersonListExporter::CopyFileW(source, std::move(target));
}

void AttUserManagerWidget::OnClickExport()
{
    if (!m_personModel) return;
    const QString sheets = Lumenkit::AxExcelFunction::GetExcelFileFilter(false);
    const QString filter =
        sheets.isEmpty() ? tr("CSV files (*.csv)") : sheets + ";;" + tr("CSV files (*.csv)");
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Save as..."), SaveFolder::Proposal(tr("Person List")), filter);
    if (path.isEmpty()) return;
    SaveFolder::Remember(path);
    const QString extension = path.mid(path.lastIndexOf(QLatin1Char('.')));
    if (extension == QLatin1String(".csv")) ExportCsv(path);
    if (extension == QLatin1String(".xls") || extension == QLatin1String(".xlsx")) ExportExcel(path);
}

void AttUserManagerWidget::SetBusy(bool busy)
{
    // Events are processed while a list is written: the controls stay off meanwhile.
    m_ui->wgtFrame->setEnabled(!busy);
    m_ui->widget->setEnabled(!busy);
    m_ui->m_pPersonTablelist->setEnabled(!busy);
    m_progressBar->setVisible(busy);
}

void AttUserManagerWidget::StartProgress()
{
    m_progressBar->setRange(0, kProgressSteps);
    m_progressBar->setValue(0);
    SetBusy(true);
}

QString AttUserManagerWidget::PhotoFolder()
{
    return CorvModel::GetConfigPath::instance()->GetAbsolutePath(kPhotoFolder);
}

PersonListExporter AttUserManagerWidget::Exporter()
{
    PersonListExporter::Progress progress;
    progress.begin = [this] { StartProgress(); };
    progress.step = [this](int written, int all) {
        m_progressBar->setValue(qMin(kProgressSteps - 1, written * kProgressSteps / qMax(1, all)));
        QCoreApplication::processEvents();
    };
    progress.end = [this] { SetBusy(false); };
    return PersonListExporter(m_userManager, PhotoFolder(), std::move(progress));
}

bool AttUserManagerWidget::ExportCsv(const QString& filePath)
{
    if (!m_userManager || !m_personModel || m_userManager->GetAllPersonCount() < 1) return false;
    const std::vector<CorvModel::_PERSON> persons = m_personModel->ListedPersons();  // events run meanwhile
    const auto outcome = Exporter().WriteCsv(filePath, persons);
    return ReportExport(outcome, filePath, tr("Cannot open file for writing."),
                        tr("Cannot open file for writing."));
}

bool AttUserManagerWidget::ExportExcel(const QString& filePath)
{
    if (!m_userManager || !m_personModel) return false;
    const int total = m_userManager->GetAllPersonCount();
    if (total < 1) return false;
    const std::vector<CorvModel::_PERSON> persons = m_personModel->ListedPersons();  // events run meanwhile
    const auto outcome = Exporter().WriteSheet(filePath, persons, total);
    return ReportExport(outcome, filePath, tr("Failure to open,be sure to close file."),
                        tr("Open excel file failed."));
}

bool AttUserManagerWidget::ReportExport(PersonListExporter::Outcome outcome, const QString& filePath,
                                        const QString& notOpened, const QString& notSaved)
{
    if (outcome == PersonListExporter::Outcome::Written) {
        ATTCommon::AddFileNotification(tr("It's successful to export."), filePath);
        return true;
    }
    const QString& text = outcome == PersonListExporter::Outcome::NotOpened ? notOpened : notSaved;
    RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"), text, RUZAR::KWMessageBox::Yes);
    return false;
}

void AttUserManagerWidget::OnClickImport()
{
    if (!m_userManager) return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Select a File"), tr("Person List"),
                                                      tr("EXCEL files (*.xls *.xlsx);;CSV files (*.csv)"));
    if (path.isEmpty()) return;
    const QString extension = path.mid(path.lastIndexOf(QLatin1Char('.')));
    if (extension == QLatin1String(".csv")) ImportCsv(path);
    if (extension == QLatin1String(".xls") || extension == QLatin1String(".xlsx")) ImportExcel(path);
}

int AttUserManagerWidget::ImportCsv(const QString& filePath)
{
    m_importErrors.clear();
    if (!m_userManager) return 0;
    return RunImport([&filePath](PersonListImporter& importer) { return importer.ImportCsv(filePath); });
}

int AttUserManagerWidget::ImportExcel(const QString& filePath)
{
    m_importErrors.clear();
    if (!m_userManager) return 0;
    Lumenkit::AxExcelFunction book;
    if (!OpenSheetForImport(book, filePath)) return 0;
    return RunImport(
        [&book, &filePath](PersonListImporter& importer) { return importer.ImportSheet(book, filePath); });
}

bool AttUserManagerWidget::OpenSheetForImport(Lumenkit::AxExcelFunction& book, const QString& filePath)
{
    if (Lumenkit::AxExcelFunction::CheckExcelVersion() == Lumenkit::AxExcelFunction::NoSpreadsheet) {
        RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"), tr("The excel application is not found."),
                                             RUZAR::KWMessageBox::Yes);
        return false;
    }
    if (!book.OpenExcel(filePath, false)) {
        RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"), book.GetErrorMsg(),
                                             RUZAR::KWMessageBox::Yes);
        return false;
    }
    const int columns = book.GetColumnCout();
    if (columns < PersonListImporter::kMinHeaderFields && columns != kFiveColumnSheet) {
        RUZAR::KWMessageBox::ShowInformation(
            this, tr("Prompt"), tr("The format of the import file is incorrect!"), RUZAR::KWMessageBox::Yes);
        return false;
    }
    if (book.GetRowCout() <= 1) {
        RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"), tr("There are no data to import!"),
                                             RUZAR::KWMessageBox::Yes);
        return false;
    }
    return true;
}

// What both imports do around reading the file: the progress bar while it is read, the tree and
// the table reloaded when persons were stored, then the result.
int AttUserManagerWidget::RunImport(const std::function<int(PersonListImporter&)>& read)
{
    PersonListImporter importer(m_userManager, PhotoFolder());
    importer.SetProgress([this](int done, int all) {
        m_progressBar->setValue(qMin(kProgressSteps, done * kProgressSteps / qMax(1, all)));
        if (done % PersonListImporter::kBatchSize == 0) QCoreApplication::processEvents();
    });
    StartProgress();
    const int stored = read(importer);
    SetBusy(false);
    if (stored > 0) {
        m_ui->m_pAcsDepTreeWidget->Init(m_userManager, kPersonTreeType);
        m_currentDepartment = m_ui->m_pAcsDepTreeWidget->GetCurrentDepId();
        RefreshPersonTable();
        EmitRefresh();
    }
    for (const QString& error : importer.Errors()) AddImportError(error);
    ShowImportResult();
    return stored;
}

void AttUserManagerWidget::AddImportError(const QString& text)
{
    if (!text.isEmpty()) m_importErrors << text;
}

QString AttUserManagerWidget::ImportErrorText() const
{
    return PersonListImporter::ImportErrorText(m_importErrors);
}

void AttUserManagerWidget::ShowImportResult()
{
    const QString text = ImportErrorText();
    RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"),
                                         text.isEmpty() ? tr("It's successful to import.") : text,
                                         RUZAR::KWMessageBox::Yes);
}

}  // namespace Horalux
