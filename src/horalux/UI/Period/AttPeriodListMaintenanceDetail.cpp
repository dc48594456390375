// The detail pane of the period page: showing the current period, keeping the sub-period editors'
// buttons and locks in step with the page state, and collecting and checking the pane for Save.

#include <QToolTip>

#include "AttPeriodCheckParameter.h"
#include "AttPeriodListMaintenance.h"
#include "AttPeriodTimeSet.h"
#include "Core/AttendanceSetDataManage.h"
#include "FreeAttendanceSet.h"
#include "SubPeriodFormData.h"
#include "UI/Common/AttEditType.h"
#include "UI/Common/AttendanceItemRole.h"
#include "UI/Model/ATTStandardItemModel.h"
#include "ui_AttPeriodListMaintenance.h"

namespace Horalux {

namespace {
// Columns 0 to 2 of the list hold plain items and column 3 holds a cell widget, so ApplyEditState
// has to disable the two in different ways.
constexpr int kColumnOperation = 3;
constexpr int kEditableColumns = 3;
constexpr int kMaxSubPeriods = 8;
constexpr int kPageDetail = 0;
constexpr int kPageEmpty = 1;
constexpr int kFreeAreaHeight = 600;
constexpr int kEditorHeight = 210;
constexpr int kAddRowHeight = 60;
constexpr int kAreaPadding = 20;
constexpr int kSecondsPerHour = 3600;
// Lies below the 0.1 hours an editor allows, so it can't be mistaken for the hours of a real
// sub-period.
constexpr double kNoPreviousHours = -1.0;
}  // namespace

// The editors in use form an unbroken run from index 0: Add shows the first hidden one and Del
// hides the last. That is why callers may also use this count as an index.
int AttPeriodListMaintenance::VisibleTimeSetCount() const
{
    // Not isVisible(): the page may not be on screen yet (Init runs before the window is shown).
    int n = 0;
    for (const AttPeriodTimeSet* editor : m_timeSets) n += editor->isHidden() ? 0 : 1;
    return n;
}

void AttPeriodListMaintenance::SetBasicInfoVisible(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->linePeriodName, ui->lblPeriodName, ui->lblAtteType, ui->rBtnFixAtten, ui->rBtnFreeAtten,
             ui->cmbColor, ui->wgtBasic, ui->tsTimeSetTitle, ui->labColor, ui->gbClassTopInfo, ui->tabWidget})
        w->setVisible(visible);
}

// m_formType, not the type stored in m_current, picks the free or the fixed form. The editors are
// refilled on every call, so input that was not saved is replaced.
void AttPeriodListMaintenance::ShowPeriodDetail()
{
    if (!m_current) {
        SetBasicInfoVisible(false);
        ui->tsTimeSet9->hide();
        ui->wgtFrame->setCurrentIndex(kPageEmpty);
        ShowTimeSetWidgets();
        ApplyEditState();
        UpdateTimeSetButtons();
        return;
    }
    ui->wgtFrame->setCurrentIndex(kPageDetail);
    SetBasicInfoVisible(true);
    bool crossing = false;
    if (m_formType == FreeAtten) {
        // Until Save resets m_lastAddedId, the record with that id gets the form's defaults
        // instead of its stored block.
        if (m_current->id == m_lastAddedId)
            ui->tsTimeSet9->SetDefault();
        else
            ui->tsTimeSet9->SetData(m_current->freeInfo);
        for (AttPeriodTimeSet* editor : m_timeSets) editor->hide();
        ui->tsTimeSet9->show();
        SetTypeButtons(true);
        ui->workRule->hide();
    } else {
        const int n = std::min<int>(m_current->subPeriods.size(), kMaxSubPeriods);
        for (int i = 0; i < n; ++i) {
            SubPeriodFormData form;
            SubPeriodToForm(m_current->subPeriods[i], form);
            m_timeSets[i]->SetData(form);
            m_timeSets[i]->show();
            // Read after SetData, which sets the editor's over-day flag. One crossing sub-period
            // is enough to offer the over-day choice.
            crossing = crossing || m_timeSets[i]->IsOverDay();
        }
        ui->tsTimeSet9->hide();
        SetTypeButtons(false);
        ui->workRule->show();
    }
    const PeriodCheckParam param = PeriodCheckParam::Of(*m_current);
    ui->wdtWorkTimeParameter->SetData(param);
    ui->wdtWorkTimeParameter->SetOverDayVisible(crossing && m_formType != FreeAtten);
    // A record stored by Add has no name yet; the box is then left alone rather than blanked.
    if (!m_current->name.empty()) ui->linePeriodName->setText(QString::fromStdString(m_current->name));
    // findData gives -1 for a colour that isn't in the list. The present choice then stays, and
    // the first entry is taken only if nothing is chosen.
    const int colorIndex = ui->cmbColor->findData(m_current->colorId, PeriodColorRole);
    if (colorIndex >= 0)
        ui->cmbColor->setCurrentIndex(colorIndex);
    else if (ui->cmbColor->currentIndex() < 0 && ui->cmbColor->count() > 0)
        ui->cmbColor->setCurrentIndex(0);
    // The order matters. Surplus editors are hidden first, because ApplyEditState skips hidden
    // ones. UpdateTimeSetButtons must follow ApplyEditState: SetMustCheckEnabled does nothing on a
    // read-only editor, and unlocking an editor enables both of its must-check boxes again.
    ShowTimeSetWidgets();
    ApplyEditState();
    ClearTimeSetSeparators();
    UpdateTimeSetButtons();
}

// The count comes from m_current, not from the editors, so an editor opened with Add but not yet
// saved is hidden again here. Without a current period the count is 0 and everything goes.
void AttPeriodListMaintenance::ShowTimeSetWidgets()
{
    if (m_formType == FreeAtten && m_current) {
        for (AttPeriodTimeSet* editor : m_timeSets) editor->hide();
        ui->workRule->hide();
        return;
    }
    const int n = m_current ? std::min<int>(m_current->subPeriods.size(), kMaxSubPeriods) : 0;
    for (int i = 0; i < m_timeSets.size(); ++i) m_timeSets[i]->setVisible(i < n);
    ui->workRule->setVisible(n > 0);
}

// Only StateEditing unlocks the pane; StateAdding counts as locked. List and pane are locked in
// opposition, so the user can't pick another row while the current period is being edited.
void AttPeriodListMaintenance::ApplyEditState()
{
    const bool editing = m_state == StateEditing;
    ui->tvPeriodList->header()->setEnabled(!editing);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        for (int column = 0; column < kEditableColumns; ++column) {
            if (QStandardItem* item = m_model->item(row, column)) item->setEnabled(!editing);
        }
        if (QWidget* cell = ui->tvPeriodList->indexWidget(m_model->index(row, kColumnOperation)))
            cell->setEnabled(!editing);
    }
    ui->m_btnAdd->setEnabled(!editing);
    ui->m_btnDel->setEnabled(!editing);
    for (AttPeriodTimeSet* editor : m_timeSets) {
        if (!editor->isHidden()) editor->SetReadOnly(!editing);
    }
    ui->wdtWorkTimeParameter->SetReadOnly(!editing);
    ui->tsTimeSet9->SetReadOnly(!editing);
    ui->widgetOperator->setVisible(editing);
    ui->rBtnFixAtten->setEnabled(editing);
    ui->rBtnFreeAtten->setEnabled(editing);
    if (editing) {
        ui->rBtnFixAtten->show();
        ui->rBtnFreeAtten->show();
    }
    ui->linePeriodName->SetType(AttEditName);
    ui->linePeriodName->setEnabled(editing);
    ui->cmbColor->SetPopupEnabled(editing);
}

// Gives the Add button to the last shown editor and a Delete button to each shown one, except that
// a lone editor can't be deleted. The first sub-period must have a sign-in and the last a
// sign-out, so those boxes are ticked and locked; with one sub-period both are. Call it after any
// change to which editors are shown.
void AttPeriodListMaintenance::UpdateTimeSetButtons()
{
    const int n = VisibleTimeSetCount();
    const bool editing = m_state == StateEditing;
    const bool canDelete = editing && n != 1;
    const bool canAdd = editing && n != kMaxSubPeriods;
    AttPeriodTimeSet* first = nullptr;
    AttPeriodTimeSet* last = nullptr;
    for (AttPeriodTimeSet* editor : m_timeSets) {
        if (editor->isHidden()) continue;
        editor->SetAddVisible(false);
        editor->SetDelVisible(canDelete);
        // Frees both boxes first, since an editor that used to be first or last may now be in the
        // middle.
        editor->SetMustCheckEnabled(true, true);
        editor->SetBreakRowVisible(true);
        first = first ? first : editor;
        last = editor;
    }
    if (last) {
        last->SetAddVisible(canAdd);
        if (n == 1) {
            last->SetMustCheckEnabled(false, false);
        } else {
            first->SetMustCheckEnabled(false, true);
            last->SetMustCheckEnabled(true, false);
        }
    }
    // Three editors with room to add take 3 * 210 + 60 + 20 = 710 pixels, or 650 when viewing.
    // Eight take 1700 in either state, and the free form takes 620.
    int height = ui->rBtnFreeAtten->isChecked() ? kFreeAreaHeight : kEditorHeight * std::max(n, 1);
    if (!ui->rBtnFreeAtten->isChecked() && canAdd) height += kAddRowHeight;
    height += kAreaPadding;
    ui->wgtTsTime->setFixedHeight(height);
    ui->scrollAreaWidgetContents->setFixedHeight(height);
}

void AttPeriodListMaintenance::ClearTimeSetSeparators()
{
    for (AttPeriodTimeSet* editor : m_timeSets) editor->SetSeparatorVisible(false);
}

void AttPeriodListMaintenance::OnBnClickedTimeWidgetAdd(int)
{
    for (AttPeriodTimeSet* editor : m_timeSets) {
        if (editor->isHidden()) {
            editor->SetData(SubPeriodFormData());
            editor->show();
            // ApplyEditState passed over this editor while it was hidden, so it may still be
            // locked.
            editor->SetReadOnly(false);
            break;
        }
    }
    UpdateTimeSetButtons();
    ClearTimeSetSeparators();
}

// Editors keep their places and ids; only the data moves. With A, B and C shown, deleting B copies
// C's data into the second editor and hides the third. iID is an editor id, so it has to be looked
// up before it can serve as a position.
void AttPeriodListMaintenance::OnBnClickedTimeWidgetDel(int iID)
{
    const int n = VisibleTimeSetCount();
    int i = -1;
    for (int k = 0; k < n; ++k) {
        if (!m_timeSets[k]->isHidden() && m_timeSets[k]->Id() == iID) {
            i = k;
            break;
        }
    }
    if (i >= 0) {
        for (int k = i; k < n - 1; ++k) {
            if (m_timeSets[k]->isHidden()) continue;
            SubPeriodFormData next;
            m_timeSets[k + 1]->GetData(next);
            m_timeSets[k]->SetData(next);
        }
        m_timeSets[n - 1]->hide();
        // The over-day choice follows the editors that remain.
        UpdateOverDayChoice();
    }
    UpdateTimeSetButtons();
    ClearTimeSetSeparators();
}

void AttPeriodListMaintenance::UpdateOverDayChoice()
{
    bool over = false;
    for (const AttPeriodTimeSet* editor : m_timeSets)
        over = over || (!editor->isHidden() && editor->IsOverDay());
    ui->wdtWorkTimeParameter->SetOverDayVisible(over);
}

// bOver speaks for the sender, which is therefore skipped in the search. When one sub-period stops
// crossing midnight, the choice stays visible as long as another shown one still crosses.
void AttPeriodListMaintenance::OnOverDayChange(int iID, bool bOver)
{
    bool over = bOver;
    if (!bOver) {
        for (const AttPeriodTimeSet* editor : m_timeSets) {
            if (!editor->isHidden() && editor->Id() != iID && editor->IsOverDay()) {
                over = true;
                break;
            }
        }
    }
    ui->wdtWorkTimeParameter->SetOverDayVisible(over);
}

// Rebuilds the list from the shown editors and stops at the first failure, leaving the record
// partly filled. The caller passes a copy and drops it in that case.
bool AttPeriodListMaintenance::CollectSubPeriods(PeriodInfo& record, QString& error)
{
    record.subPeriods.clear();
    SubPeriodFormData previous;
    previous.hours = kNoPreviousHours;
    QTime firstSignIn;
    bool crossed = false;
    bool firstSeen = false;
    for (AttPeriodTimeSet* editor : m_timeSets) {
        if (editor->isHidden()) continue;
        // Fail appends to the message, so the caller's general text has to go first.
        error.clear();
        SubPeriodFormData current;
        editor->GetData(current);
        // The first editor receives an invalid time and falls back on its own sign-in start. Later
        // ones receive the first editor's, which limits how far a night shift may run into the
        // next day.
        editor->SetFirstSignIn(firstSignIn);
        if (!firstSeen) {
            firstSignIn = current.signInBegin;
            firstSeen = true;
        }
        if (!editor->CheckData(error)) return false;
        // After a sub-period such as 22:00 to 06:00 no other may follow, not even one that passes
        // its own checks.
        if (crossed) {
            error = tr("Work time cross day must be last time section!");
            return false;
        }
        crossed = crossed || current.CrossesMidnight();
        int field = AttPeriodTimeSet::FieldWorkBegin;
        if (!CheckSubPeriodOrder(current, previous, error, field)) {
            editor->FocusField(field);
            return false;
        }
        SubPeriod sub;
        FormToSubPeriod(current, sub);
        record.subPeriods.push_back(sub);
        previous = current;
    }
    return true;
}

// Both checks run, and if both fail the second message replaces the first. Equal punch times pass.
// With 28,800 s available, 8.0 hours pass and 8.1 hours (29,160 s) fail.
bool AttPeriodListMaintenance::CheckFreeBlock(const FreeAttendanceInfo& block, QString& error) const
{
    bool failed = false;
    if (block.checkInLimited && block.finalPunchIn > block.finalPunchOut) {
        error = tr("Last sign out time cannot be earlier than end sign in time!");
        failed = true;
    }
    // Whole seconds: 8.3 h is 29,880 s, which the double 8.3 * 3600 slightly exceeds.
    if (qRound64(block.workingHours * kSecondsPerHour) > block.workSystemSeconds) {
        error = tr("Time cannot exceed Working hours!");
        failed = true;
    }
    return !failed;
}

// Works on a copy, so a failed check leaves m_current as it was. For a missing or repeated name it
// returns false without setting error; the repeated name is reported by the tooltip.
bool AttPeriodListMaintenance::CollectPeriod(QString& error)
{
    if (!m_current) return false;
    PeriodInfo record = *m_current;
    if (ui->linePeriodName->CheckEmpty(tr("Please input the period name!"))) return false;
    record.name = ui->linePeriodName->text().trimmed().toStdString();
    if (IsPeriodNameRepeat(record.name, record.id)) {
        QToolTip::showText(ui->linePeriodName->mapToGlobal(QPoint(0, 0)), tr("Period name can not be repeat"),
                           ui->linePeriodName);
        return false;
    }
    PeriodCheckParam param;
    ui->wdtWorkTimeParameter->GetData(param);
    param.ApplyTo(record);
    error = tr("Period data error");
    const bool isFree = ui->rBtnFreeAtten->isChecked();
    // In the free form this is skipped and the record keeps the sub-periods it was copied with.
    if (!isFree && !CollectSubPeriods(record, error)) return false;
    record.type = FixAtten;
    record.colorId = ui->cmbColor->GetCurrentColorId();
    if (isFree) {
        ui->tsTimeSet9->GetData(record.freeInfo);
        record.type = FreeAtten;
        // From here on ShowPeriodDetail loads the stored block for this record instead of the
        // defaults.
        m_lastAddedId = -1;
        if (!CheckFreeBlock(record.freeInfo, error)) return false;
    }
    return SavePeriod(record, error);
}

}  // namespace Horalux
