#include "AttLeaveType.h"

#include <QHeaderView>
#include <QPushButton>

#include "Core/ATTCommon.h"
#include "CorvLogic/IAccessControl.h"
#include "RUZAR/KWLineEdit.h"
#include "RUZAR/KWStandardItemModel.h"
#include "Registry/CResourceRegistry.h"
#include "UI/Common/AttSettingsCommon.h"
#include "UI/Widgets/OperateItemWidget.h"
#include "UI/Widgets/PixmapButtonEx.h"
#include "ui_AttLeaveType.h"

namespace Horalux {

namespace {
constexpr int kCentred = Qt::AlignCenter;  // 132
constexpr int kHeaderFlagRole = 367;
constexpr int kColumnWidths[AttLeaveType::ColumnCount] = {80, 220, 80};  // the placeholder name fits
const int kCategories[] = {CategoryDayOff, CategoryTravel, CategoryPaidLeave};
}  // namespace

AttLeaveType::AttLeaveType(QWidget* parent) : QWidget(parent), ui(new Ui::AttLeaveType)
{
    ui->setupUi(this);
    connect(ui->btnAdd, &QPushButton::clicked, this, &AttLeaveType::OnBtnAddClicked);
    connect(ui->btnDel, &QPushButton::clicked, this, &AttLeaveType::OnBtnBatchDelClicked);
    connect(ui->BtnOK, &QPushButton::clicked, this, &AttLeaveType::OnBtnOkClicked);
    connect(ui->BtnCancel, &QPushButton::clicked, this, &AttLeaveType::OnBtnCancelClicked);
    connect(ui->tvDetailLeaveType, &QAbstractItemView::doubleClicked, this,
            &AttLeaveType::OnTableDoubleClicked);
    connect(this, &AttLeaveType::SignalDeleteEditline, this, &AttLeaveType::OnDeleteEditline,
            Qt::QueuedConnection);
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(ui->tvLeaveType),
                                    static_cast<QAbstractItemView*>(ui->tvDetailLeaveType)}) {
        view->setFocusPolicy(Qt::NoFocus);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    setObjectName(QStringLiteral("AttLeaveType"));
    AttSettingsCommon::ApplyStyleSheet(this);
}

AttLeaveType::~AttLeaveType()
{
    DeleteUnsavedAdditions();
    delete ui;
    delete m_categoryModel;
    delete m_subTypeModel;
}

QString AttLeaveType::PlaceholderName()
{
    return tr("Please enter a type name");
}

int AttLeaveType::BuiltinCount(int category)
{
    switch (category) {
        case CategoryDayOff:
            return 8;
        case CategoryTravel:
        case CategoryPaidLeave:
            return 1;
        default:
            return 0;
    }
}

QStringList AttLeaveType::BuiltinNames(int category) const
{
    switch (category) {
        case CategoryDayOff:
            return {tr("Annual Leave"),    tr("Leave Of Absence"), tr("Sick Leave"), tr("Maternity Leave"),
                    tr("Paternity Leave"), tr("Parental Leave"),   tr("Home Leave"), tr("Funeral Leave")};
        case CategoryTravel:
            return {tr("Evection")};
        case CategoryPaidLeave:
            return {tr("PaidLeave")};
        default:
            return {};
    }
}

QString AttLeaveType::CategoryText(int category) const
{
    switch (category) {
        case CategoryDayOff:
            return tr("DayOff");
        case CategoryTravel:
            return tr("Travel");
        case CategoryPaidLeave:
            return tr("PaidLeave");
        default:
            return QString();
    }
}

void AttLeaveType::Init(CResourceRegistry* registry)
{
    m_logic = registry ? registry->GetAccessControl() : nullptr;
    LoadLeaveTypes();
}

void AttLeaveType::BuildModels()
{
    m_categoryModel = new RUZAR::KWStandardItemModel(nullptr);
    for (int category : kCategories) {
        auto* item = new QStandardItem(CategoryText(category));
        item->setData(category, Qt::UserRole);
        m_categoryModel->appendRow(item);
    }
    ui->tvLeaveType->setModel(m_categoryModel);
    ui->tvLeaveType->setHeaderHidden(true);
    SelectCategoryRow(m_category);

    m_subTypeModel = new RUZAR::KWStandardItemModel(nullptr);
    m_subTypeModel->setColumnCount(ColumnCount);
    const QStringList captions = {QString(), tr("Type"), tr("Operation")};
    for (int column = 0; column < ColumnCount; ++column) {
        m_subTypeModel->setHeaderData(column, Qt::Horizontal, captions.at(column), Qt::DisplayRole);
        m_subTypeModel->setHeaderData(column, Qt::Horizontal, kCentred, Qt::TextAlignmentRole);
        m_subTypeModel->setHeaderData(column, Qt::Horizontal, true, kHeaderFlagRole);
    }
    ui->tvDetailLeaveType->setModel(m_subTypeModel);
    ui->tvDetailLeaveType->header()->setDefaultAlignment(Qt::AlignCenter);
    for (int column = 0; column < ColumnCount; ++column)
        ui->tvDetailLeaveType->setColumnWidth(column, kColumnWidths[column]);
    connect(ui->tvLeaveType, &QAbstractItemView::pressed, this, &AttLeaveType::OnItemIndexChange);
}

void AttLeaveType::SelectCategoryRow(int category)
{
    ui->tvLeaveType->setCurrentIndex(m_categoryModel->index(category - CategoryDayOff, 0));
}

// Every start writes the built-in sub-types again under their fixed ids, in the current language.
void AttLeaveType::WriteBuiltins()
{
    for (int category : kCategories) {
        const QStringList names = BuiltinNames(category);
        for (int id = 0; id < names.size(); ++id) {
            m_logic->DeleteLeaveType(category, id);
            m_logic->AddLeaveTypeWithID(category, names.at(id).toStdString(), id);
        }
    }
}

void AttLeaveType::LoadLeaveTypes()
{
    if (!m_categoryModel) BuildModels();
    if (m_logic) WriteBuiltins();
    RefreshSubTypes();
    ui->wgtOpearte->hide();
}

void AttLeaveType::RefreshSubTypes()
{
    DiscardEditor();
    m_subTypeModel->removeRows(0, m_subTypeModel->rowCount());
    m_stored.clear();
    if (!m_logic) return;
    std::map<int, std::string> types;
    m_logic->QueryLeaveType(m_category, types);
    const QString placeholder = PlaceholderName();
    for (const auto& type : types) {
        const QString name = QString::fromStdString(type.second);
        if (name == placeholder) {
            // An unnamed addition: deleted here, so its pending entry goes with it.
            m_logic->DeleteLeaveType(m_category, type.first);
            ForgetSubType({m_category, type.first});
            continue;
        }
        AppendRow(type.first, name);
        m_stored[{m_category, type.first}] = name;
    }
}

void AttLeaveType::AppendRow(int id, const QString& name)
{
    const bool builtin = id < BuiltinCount(m_category);
    const int row = m_subTypeModel->rowCount();
    auto* check = new QStandardItem();
    check->setData(row + 1, Qt::UserRole);
    check->setData(kCentred, Qt::TextAlignmentRole);
    check->setEditable(false);
    if (!builtin) {
        check->setCheckable(true);
        check->setCheckState(Qt::Unchecked);
    }
    auto* nameItem = new QStandardItem(tr(name.toUtf8().constData()));
    nameItem->setData(id, Qt::UserRole);
    nameItem->setEditable(false);
    auto* operation = new QStandardItem();
    operation->setEditable(false);
    m_subTypeModel->appendRow({check, nameItem, operation});
    if (builtin) return;
    auto* buttons = new OperateItemWidget(nullptr, OperateItemWidget::DeleteOnly);
    connect(buttons->GetButton(OperateItemWidget::ButtonDelete), &QPushButton::clicked, this,
            &AttLeaveType::OnBtnDelClicked);
    ui->tvDetailLeaveType->setIndexWidget(m_subTypeModel->index(row, ColumnOperation), buttons);
}

int AttLeaveType::RowOfId(int id) const
{
    for (int row = 0; row < m_subTypeModel->rowCount(); ++row)
        if (m_subTypeModel->index(row, ColumnName).data(Qt::UserRole).toInt() == id) return row;
    return -1;
}

void AttLeaveType::ForgetSubType(const Key& key)
{
    m_stored.erase(key);
    m_pending.erase(key);
    m_added.erase(key);
}

void AttLeaveType::DeleteUnsavedAdditions()
{
    if (m_logic)
        for (const Key& key : m_added) m_logic->DeleteLeaveType(key.first, key.second);
    for (const Key& key : m_added) m_pending.erase(key);
    m_added.clear();
}

void AttLeaveType::OnItemIndexChange(const QModelIndex& index)
{
    const int category = index.data(Qt::UserRole).toInt();
    if (!ui->wgtOpearte->isHidden() && category != m_category) {
        const QString text = QStringLiteral("%1 %2%3").arg(
            CategoryText(m_category), tr("data has not been saved."), tr("Are you sure to leave lost data?"));
        if (AttSettingsCommon::Ask(this, text, AttSettingsCommon::kOkCancelButtons) ==
            AttSettingsCommon::kCancelAnswer) {
            SelectCategoryRow(m_category);
            return;
        }
    }
    FinishEditor();
    m_category = category;
    RefreshSubTypes();
    ui->wgtOpearte->hide();
}

void AttLeaveType::OnBtnAddClicked()
{
    FinishEditor();
    if (!m_logic) return;
    const int64_t id = m_logic->AddLeaveType(m_category, PlaceholderName().toStdString());
    if (id < 0) {
        ATTCommon::AddTextNotification(tr("Modify Failed!"));
        return;
    }
    AppendRow(int(id), PlaceholderName());
    const Key key{m_category, int(id)};
    m_pending[key] = PlaceholderName();
    m_added.insert(key);
    ui->wgtOpearte->show();
}

void AttLeaveType::OnTableDoubleClicked(const QModelIndex& index)
{
    if (index.column() != ColumnName || index.row() < BuiltinCount(m_category)) return;
    FinishEditor();
    m_editRow = index.row();
    m_editId = m_subTypeModel->index(m_editRow, ColumnName).data(Qt::UserRole).toInt();
    const Key key{m_category, m_editId};
    QString text = m_pending.count(key) ? m_pending[key] : (m_stored.count(key) ? m_stored[key] : QString());
    if (text == PlaceholderName()) text.clear();
    m_editor = new RUZAR::KWLineEdit(text, nullptr);
    m_editor->setObjectName(QStringLiteral("edtLeaveTypeName"));
    ui->tvDetailLeaveType->setIndexWidget(m_subTypeModel->index(m_editRow, ColumnName), m_editor);
    connect(m_editor.data(), &QLineEdit::editingFinished, this, &AttLeaveType::OnLeaveEventLineEdit);
    connect(m_editor.data(), &QLineEdit::textChanged, this, &AttLeaveType::OnTextChanged);
    m_editor->setFocus();
    ui->wgtOpearte->show();
}

void AttLeaveType::OnTextChanged(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (m_editor && m_editor->text() != trimmed) m_editor->setText(trimmed);
    m_pending[{m_category, m_editId}] = trimmed;
}

void AttLeaveType::OnLeaveEventLineEdit()
{
    RUZAR::KWLineEdit* editor = m_editor;
    if (!editor) return;
    m_editor = nullptr;
    disconnect(editor, &QLineEdit::editingFinished, this, &AttLeaveType::OnLeaveEventLineEdit);
    disconnect(editor, &QLineEdit::textChanged, this, &AttLeaveType::OnTextChanged);
    editor->hide();
    QString shown = editor->text();
    if (shown.isEmpty()) {
        shown = PlaceholderName();
    } else if (BuiltinNames(m_category).contains(shown)) {
        ATTCommon::AddTextNotification(tr("Type name repetition!"));
        shown = PlaceholderName();
    }
    const int row = RowOfId(m_editId);
    if (row >= 0) m_subTypeModel->setData(m_subTypeModel->index(row, ColumnName), shown, Qt::DisplayRole);
    m_finishedEditors.append(editor);
    emit SignalDeleteEditline();
}

void AttLeaveType::OnDeleteEditline()
{
    for (const QPointer<QWidget>& editor : m_finishedEditors)
        if (editor) editor->deleteLater();
    m_finishedEditors.clear();
}

// The views and buttons take no focus, so an open editor does not end by itself when another
// action starts: it is finished first, so that its text lands in its own row.
void AttLeaveType::FinishEditor()
{
    if (m_editor) OnLeaveEventLineEdit();
}

void AttLeaveType::DiscardEditor()
{
    if (!m_editor) return;
    m_editor->disconnect(this);
    m_editor->hide();
    m_finishedEditors.append(m_editor.data());
    m_editor = nullptr;
    emit SignalDeleteEditline();
}

// Saves the pending entries in (category, id) order; false at the first one refused.
bool AttLeaveType::SavePending()
{
    while (!m_pending.empty()) {
        const Key key = m_pending.begin()->first;
        const QString name = m_pending.begin()->second;
        for (const auto& stored : m_stored) {
            if (stored.first != key && stored.second == name) {
                AttSettingsCommon::Ask(parentWidget(), QStringLiteral("%1 %2").arg(name, tr("already exit!")),
                                       AttSettingsCommon::kOkButton);
                return false;
            }
        }
        if (name.isEmpty() || name == PlaceholderName()) {
            AttSettingsCommon::Ask(parentWidget(), tr("Type name can't be null."),
                                   AttSettingsCommon::kOkButton);
            return false;
        }
        if (!m_logic || m_logic->ModifyLeaveType(key.first, key.second, name.toStdString()) != 0) {
            ATTCommon::AddTextNotification(tr("Modify Failed!"));
            return false;
        }
        m_stored[key] = name;
        m_pending.erase(key);
        m_added.erase(key);
    }
    return true;
}

void AttLeaveType::OnBtnOkClicked()
{
    FinishEditor();
    if (!SavePending()) return;
    ATTCommon::AddTextNotification(tr("Modify Success!"));
    RefreshSubTypes();
    ui->wgtOpearte->hide();
}

void AttLeaveType::OnBtnCancelClicked()
{
    if (!AttSettingsCommon::ConfirmCancel(parentWidget())) return;
    DiscardEditor();
    DeleteUnsavedAdditions();
    m_pending.clear();
    RefreshSubTypes();
    ui->wgtOpearte->hide();
}

void AttLeaveType::OnBtnDelClicked()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button) return;
    if (AttSettingsCommon::Ask(this, tr("Are you sure to delete this timezone?"),
                               AttSettingsCommon::kOkCancelButtons) != AttSettingsCommon::kOkAnswer)
        return;
    FinishEditor();
    QWidget* cell = button->parentWidget();
    const int row = ui->tvDetailLeaveType->indexAt(cell->pos()).row();
    if (row < 0) return;
    const int id = m_subTypeModel->index(row, ColumnName).data(Qt::UserRole).toInt();
    if (m_logic) m_logic->DeleteLeaveType(m_category, id);
    m_subTypeModel->removeRow(row);
    ForgetSubType({m_category, id});
}

void AttLeaveType::OnBtnBatchDelClicked()
{
    QList<int> ids;
    for (int row = 0; row < m_subTypeModel->rowCount(); ++row)
        if (m_subTypeModel->index(row, ColumnCheck).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            ids.append(m_subTypeModel->index(row, ColumnName).data(Qt::UserRole).toInt());
    if (ids.isEmpty()) {
        AttSettingsCommon::Ask(this, tr("Select a data to delete!"), AttSettingsCommon::kOkButton);
        return;
    }
    if (AttSettingsCommon::Ask(this, tr("Are you sure to delete selected data?"),
                               AttSettingsCommon::kOkCancelButtons) != AttSettingsCommon::kOkAnswer)
        return;
    FinishEditor();
    for (int id : ids) {
        if (m_logic) m_logic->DeleteLeaveType(m_category, id);
        ForgetSubType({m_category, id});
    }
    RefreshSubTypes();
}

void AttLeaveType::hideEvent(QHideEvent* event)
{
    if (!ui->wgtOpearte->isHidden()) AttSettingsCommon::NotifyNotSaved(tr("Leave Type"));
    QWidget::hideEvent(event);
}

}  // namespace Horalux
