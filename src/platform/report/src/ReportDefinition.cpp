#include "ReportDefinition.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

bool ReportFieldRef::Parse(const QString& text, ReportFieldRef& ref)
{
    ref = ReportFieldRef();
    if (text.isEmpty()) return true;
    bool ok = false;
    const int index = text.mid(1).toInt(&ok);
    if (!ok || index < 0) return false;
    if (text.startsWith('h'))
        ref.source = Header;
    else if (text.startsWith('d'))
        ref.source = Detail;
    else if (text.startsWith('g'))
        ref.source = Group;
    else
        return false;
    ref.index = index;
    return true;
}

QString ReportFieldRef::Resolve(const QStringList& header, const QStringList& firstDetail) const
{
    return Resolve(header, firstDetail, firstDetail);
}

QString ReportFieldRef::Resolve(const QStringList& header, const QStringList& firstDetail,
                                const QStringList& groupFirst) const
{
    const QStringList& fields = source == Header ? header : (source == Group ? groupFirst : firstDetail);
    if (source == None || index >= fields.size()) return QString();
    return fields.at(index);
}

namespace {

const double kMinFontSize = 4;  // points
const int kMaxRepeat = 366;     // copies of a variable column: a year of day columns at most

bool ReadRepeat(const QJsonObject& object, ReportColumnDef& column, QString& error, size_t index)
{
    // "join": a count joins that many consecutive fields; a list names the fields joined below the
    // value (read with the other column keys).
    const QJsonValue join = object.value("join");
    column.join = join.isArray() ? 1 : join.toInt(1);
    const QJsonObject repeat = object.value("repeat").toObject();
    column.repeatMax = repeat.value("max").toInt(0);
    column.repeatStep = repeat.value("step").toInt(1);
    if (column.join < 1 || column.repeatMax < 0 || column.repeatMax > kMaxRepeat || column.repeatStep < 1) {
        error = QString("bad join or repeat in column %1").arg(index);
        return false;
    }
    return true;
}

bool ReadPage(const QJsonObject& page, ReportDefinition& def, QString& error)
{
    const QString size = page.value("size").toString("A4");
    if (size == "A4")
        def.pageSize = QPageSize::A4;
    else if (size == "A3")
        def.pageSize = QPageSize::A3;
    else if (size == "Letter")
        def.pageSize = QPageSize::Letter;
    else {
        error = QString("unknown page size %1").arg(size);
        return false;
    }
    def.landscape = page.value("orientation").toString() == "landscape";
    def.margin = page.value("margin").toDouble(def.margin);
    def.fontSize = page.value("fontSize").toDouble(def.fontSize);
    if (def.fontSize < kMinFontSize) {
        error = QString("font size %1 is too small to read").arg(def.fontSize);
        return false;
    }
    return true;
}

void ReadHeader(const QJsonObject& header, ReportDefinition& def)
{
    def.headerList = header.value("list").toString();
    def.company = header.value("company").toInt(-1);
    def.title = header.value("title").toInt(-1);
    def.period = header.value("period").toInt(-1);
    def.legend = header.value("legend").toInt(-1);
    def.checkedBy = header.value("checkedBy").toInt(-1);
    def.approvedBy = header.value("approvedBy").toInt(-1);
    def.printTime = header.value("printTime").toInt(-1);
}

Qt::Alignment AlignmentOf(const QString& text)
{
    if (text == "right") return Qt::AlignRight;
    if (text == "center") return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

bool ReadColumns(const QJsonArray& columns, ReportDefinition& def, QString& error)
{
    for (const QJsonValue& value : columns) {
        const QJsonObject object = value.toObject();
        ReportColumnDef column;
        if (!ReportFieldRef::Parse(object.value("caption").toString(), column.caption)) {
            error = QString("bad caption reference in column %1").arg(def.columns.size());
            return false;
        }
        column.value = object.value("value").toInt(-1);
        if (column.value < 0) {
            error = QString("column %1 has no value field").arg(def.columns.size());
            return false;
        }
        column.width = qMax(0.1, object.value("width").toDouble(1));
        column.align = AlignmentOf(object.value("align").toString());
        column.summed = object.value("sum").toBool(false);
        column.counted = object.value("count").toBool(false);
        if (!ReadRepeat(object, column, error, def.columns.size())) return false;
        for (const QJsonValue& field : object.value("join").toArray())
            column.joined.push_back(field.toInt(-1));
        if (std::any_of(column.joined.begin(), column.joined.end(), [](int field) { return field < 0; })) {
            error = QString("bad joined field in column %1").arg(def.columns.size());
            return false;
        }
        def.columns.push_back(column);
    }
    if (def.columns.empty()) {
        error = "the definition has no columns";
        return false;
    }
    return true;
}

bool ReadBlocks(const QJsonObject& root, ReportDefinition& def, QString& error)
{
    if (!root.contains("blocks")) return true;
    const QJsonObject blocks = root.value("blocks").toObject();
    def.blocks = true;
    for (const QJsonValue& value : blocks.value("labels").toArray()) {
        const QJsonObject pair = value.toObject();
        def.block.labels.push_back({pair.value("label").toInt(-1), pair.value("value").toInt(-1)});
    }
    const QJsonObject rows = blocks.value("rows").toObject();
    def.block.rowFirst = rows.value("first").toInt(0);
    def.block.rowCount = rows.value("count").toInt(0);
    def.block.rowStride = rows.value("stride").toInt(0);
    if (def.block.rowFirst < 0 || def.block.rowCount < 0 || def.block.rowStride < 0 ||
        (def.block.rowCount > 1 && def.block.rowStride == 0)) {
        error = "bad block rows";
        return false;
    }
    return true;
}

bool ReadLabels(const QJsonArray& labels, std::vector<ReportTotalLabel>& out, QString& error)
{
    for (const QJsonValue& value : labels) {
        ReportTotalLabel label;
        label.column = value.toObject().value("column").toInt(-1);
        if (label.column < 0 ||
            !ReportFieldRef::Parse(value.toObject().value("caption").toString(), label.caption)) {
            error = "bad total label";
            return false;
        }
        out.push_back(label);
    }
    return true;
}

bool ReadGroupLevels(const QJsonArray& levels, ReportDefinition& def, QString& error)
{
    for (const QJsonValue& value : levels) {
        const QJsonObject object = value.toObject();
        ReportGroupDef group;
        group.field = object.value("field").toInt(-1);
        if (group.field < 0 || !ReportFieldRef::Parse(object.value("total").toString(), group.caption) ||
            group.caption.source == ReportFieldRef::None) {
            error = QString("bad group level %1").arg(def.groups.size());
            return false;
        }
        if (!ReadLabels(object.value("labels").toArray(), group.labels, error)) return false;
        group.summary = object.value("summary").toBool(false);
        def.groups.push_back(group);
    }
    return true;
}

void ReadSheet(const QJsonObject& root, ReportDefinition& def)
{
    if (!root.contains("sheet")) return;
    const QJsonObject layout = root.value("sheet").toObject();
    ReportSheetDef& sheet = def.sheet;
    sheet.enabled = true;
    sheet.pairsPerLine = qMax(1, layout.value("pairsPerLine").toInt(sheet.pairsPerLine));
    const QJsonObject image = layout.value("image").toObject();
    sheet.imageField = image.value("value").toInt(-1);
    sheet.imageWidth = qMax(1.0, image.value("width").toDouble(sheet.imageWidth));
    sheet.imageHeight = qMax(1.0, image.value("height").toDouble(sheet.imageHeight));
}

bool ReadGroups(const QJsonObject& root, ReportDefinition& def, QString& error)
{
    if (!ReadGroupLevels(root.value("groups").toArray(), def, error) ||
        !ReadLabels(root.value("grandTotalLabels").toArray(), def.grandTotalLabels, error))
        return false;
    ReadSheet(root, def);
    const QJsonObject group = root.value("group").toObject();
    def.groupField = group.value("field").toInt(-1);
    def.totalCaptionColumn = group.value("captionColumn").toInt(0);
    if (!ReportFieldRef::Parse(group.value("total").toString(), def.groupTotalCaption) ||
        !ReportFieldRef::Parse(root.value("grandTotal").toString(), def.grandTotalCaption)) {
        error = "bad total caption reference";
        return false;
    }
    return true;
}

}  // namespace

bool ReportDefinition::Parse(const QByteArray& json, ReportDefinition& def, QString& error)
{
    def = ReportDefinition();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (!doc.isObject()) {
        error = QString("not a report definition: %1").arg(parseError.errorString());
        return false;
    }
    const QJsonObject root = doc.object();
    if (!ReadPage(root.value("page").toObject(), def, error)) return false;
    ReadHeader(root.value("header").toObject(), def);
    def.detailList = root.value("detail").toObject().value("list").toString();
    if (def.headerList.isEmpty() || def.detailList.isEmpty()) {
        error = "the definition names no header or detail list";
        return false;
    }
    if (!ReadColumns(root.value("columns").toArray(), def, error) || !ReadGroups(root, def, error) ||
        !ReadBlocks(root, def, error))
        return false;
    if (def.totalCaptionColumn < 0 || def.totalCaptionColumn >= int(def.columns.size())) {
        error = "the total caption column is not a column";
        return false;
    }
    return true;
}

bool ReportDefinition::Load(const QString& path, ReportDefinition& def, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QString("cannot read the report definition %1").arg(path);
        return false;
    }
    if (!Parse(file.readAll(), def, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}
