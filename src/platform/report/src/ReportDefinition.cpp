/*
 * Turns the JSON text of a report definition into a ReportDefinition, checking types and ranges on
 * the way. Load reads the file and passes it to Parse, which runs the section readers one after
 * another over the same definition. Each reader that can fail returns false and leaves a message
 * naming the place and key, and the first failure ends the whole run. Numeric keys that are absent
 * keep the value the structure was created with, so checks for required values follow the reads.
 * ReportFieldRef, the other part, parses short references to a field and later looks them up in
 * the lists of a report.
 */
#include "ReportDefinition.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

// Accepts a letter and a field number: "d12" gives field 12 of the detail list. Empty text is
// valid and means no reference, so callers that need one must test for None themselves.
bool ReportFieldRef::Parse(const QString& text, ReportFieldRef& ref)
{
    // Cleared first, so that a refused text leaves no reference behind from an earlier call.
    ref = ReportFieldRef();
    if (text.isEmpty()) return true;
    bool ok = false;
    // A letter alone, such as "h", fails here because an empty text is no number. "x5" passes this
    // step and is refused by the letter tests below.
    const int index = text.mid(1).toInt(&ok);
    if (!ok || index < 0 || index > ReportDefinition::kMaxField) return false;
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
    // Without a separate group row, group references read from the first detail row.
    return Resolve(header, firstDetail, firstDetail);
}

QString ReportFieldRef::Resolve(const QStringList& header, const QStringList& firstDetail,
                                const QStringList& groupFirst) const
{
    const QStringList& fields = source == Header ? header : (source == Group ? groupFirst : firstDetail);
    // A list shorter than the index gives an empty text instead of an access past its end. The
    // lower bound is not tested here; Parse lets no negative index through.
    if (source == None || index >= fields.size()) return QString();
    return fields.at(index);
}

namespace {

using Def = ReportDefinition;

// An explicit null counts as a missing key, so it keeps the default and is not reported as a wrong
// type.
bool Absent(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull();
}

QString OutOfRange(const QString& where, const char* key, double value, double min, double max)
{
    // Twelve digits keep the refused number readable: 1234567 appears as written, where the
    // default precision would show 1.23457e+06.
    return QString("%1: \"%2\" %3 is outside %4 to %5")
        .arg(where, QLatin1String(key), QString::number(value, 'g', 12), QString::number(min),
             QString::number(max));
}

// A number of the object in [min, max]; value holds the default in, kept when the key is absent.
bool ReadReal(const QJsonObject& object, const char* key, const QString& where, double min, double max,
              double& value, QString& error)
{
    const QJsonValue field = object.value(QLatin1String(key));
    if (Absent(field)) return true;
    if (!field.isDouble()) {
        error = QString("%1: \"%2\" is not a number").arg(where, QLatin1String(key));
        return false;
    }
    // Both limits are allowed. The caller's value is written only after the check, so a refused
    // number leaves the default in place.
    const double number = field.toDouble();
    if (!(number >= min && number <= max)) {
        error = OutOfRange(where, key, number, min, max);
        return false;
    }
    value = number;
    return true;
}

// A whole number of the object in [min, max]; value holds the default in, kept when the key is absent.
bool ReadInt(const QJsonObject& object, const char* key, const QString& where, int min, int max, int& value,
             QString& error)
{
    // The default makes the trip through double so that an absent key hands it back unchanged; a
    // double holds any 32-bit int exactly.
    double number = value;
    if (!ReadReal(object, key, where, min, max, number, error)) return false;
    // 3.0 is accepted as 3, while 2.5 is refused and not rounded.
    if (number != std::floor(number)) {
        error = QString("%1: \"%2\" %3 is not a whole number").arg(where, QLatin1String(key)).arg(number);
        return false;
    }
    // The range check has already run with int limits, so this conversion cannot overflow.
    value = int(number);
    return true;
}

// Allows -1 besides real field numbers, the mark for no field. Callers that cannot do without the
// field test for a negative value afterwards.
bool ReadField(const QJsonObject& object, const char* key, const QString& where, int& value, QString& error)
{
    return ReadInt(object, key, where, -1, Def::kMaxField, value, error);
}

bool ReadReference(const QJsonObject& object, const char* key, const QString& where, ReportFieldRef& ref,
                   QString& error)
{
    // A missing key or a value that is not a string arrives as empty text, which Parse accepts as
    // no reference.
    const QString text = object.value(QLatin1String(key)).toString();
    if (ReportFieldRef::Parse(text, ref)) return true;
    error = QString("%1: \"%2\" \"%3\" is no field reference (h, d or g and a field up to %4)")
                .arg(where, QLatin1String(key), text)
                .arg(Def::kMaxField);
    return false;
}

// Counts from 0, so the first column of the definition is reported as column 0.
QString ColumnName(size_t index)
{
    return QString("column %1").arg(index);
}

bool ReadRepeat(const QJsonObject& object, ReportColumnDef& column, QString& error, size_t index)
{
    // "join": a count joins that many consecutive fields; a list names the fields joined below the
    // value (read with the other column keys).
    const QString where = ColumnName(index);
    // Only the count form is read here. A list must skip ReadInt, which would refuse it as not a
    // number.
    if (!object.value("join").isArray() &&
        !ReadInt(object, "join", where, 1, Def::kMaxJoinedLines, column.join, error))
        return false;
    // Without a "repeat" object this is an empty one, and both reads below keep their defaults.
    const QJsonObject repeat = object.value("repeat").toObject();
    const QString repeatWhere = where + " repeat";
    return ReadInt(repeat, "max", repeatWhere, 0, Def::kMaxRepeat, column.repeatMax, error) &&
           ReadInt(repeat, "step", repeatWhere, 1, Def::kMaxField, column.repeatStep, error);
}

bool ReadPage(const QJsonObject& page, ReportDefinition& def, QString& error)
{
    // A4 also applies when the key is missing or not a string; any other unknown name is an error.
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
    // Any other text, or none, means portrait.
    def.landscape = page.value("orientation").toString() == "landscape";
    return ReadReal(page, "margin", "page", 0, Def::kMaxMargin, def.margin, error) &&
           ReadReal(page, "fontSize", "page", Def::kMinFontSize, Def::kMaxFontSize, def.fontSize, error);
}

bool ReadHeader(const QJsonObject& header, ReportDefinition& def, QString& error)
{
    // An empty list name is not refused here; Parse checks it together with the detail list.
    def.headerList = header.value("list").toString();
    const QString where = "header";
    return ReadField(header, "company", where, def.company, error) &&
           ReadField(header, "title", where, def.title, error) &&
           ReadField(header, "period", where, def.period, error) &&
           ReadField(header, "legend", where, def.legend, error) &&
           ReadField(header, "checkedBy", where, def.checkedBy, error) &&
           ReadField(header, "approvedBy", where, def.approvedBy, error) &&
           ReadField(header, "printTime", where, def.printTime, error);
}

Qt::Alignment AlignmentOf(const QString& text)
{
    // Unknown or missing text falls back to left and is not an error.
    if (text == "right") return Qt::AlignRight;
    if (text == "center") return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

bool ReadJoinedFields(const QJsonArray& fields, ReportColumnDef& column, const QString& where, QString& error)
{
    for (const QJsonValue& field : fields) {
        // An entry that is not a number is turned into -1, so the message shows -1 for it.
        const double number = field.toDouble(-1);
        if (!field.isDouble() || number != std::floor(number) || number < 0 || number > Def::kMaxField) {
            error = QString("%1: bad joined field %2 (0 to %3)")
                        .arg(where, QString::number(number, 'g', 12))
                        .arg(Def::kMaxField);
            return false;
        }
        column.joined.push_back(int(number));
    }
    return true;
}

bool ReadColumn(const QJsonObject& object, size_t index, ReportColumnDef& column, QString& error)
{
    const QString where = ColumnName(index);
    // The width may be negative within the limit and is raised to the minimum below, so -20 gives
    // the narrowest column, whereas a width beyond the limit on either side is an error.
    if (!ReadReference(object, "caption", where, column.caption, error) ||
        !ReadField(object, "value", where, column.value, error) ||
        !ReadReal(object, "width", where, -Def::kMaxColumnWidth, Def::kMaxColumnWidth, column.width, error))
        return false;
    // Catches a written -1, which ReadField lets through as no field.
    if (column.value < 0) {
        error = where + " has no value field";
        return false;
    }
    column.width = qMax(Def::kMinColumnWidth, column.width);
    column.align = AlignmentOf(object.value("align").toString());
    column.summed = object.value("sum").toBool(false);
    column.counted = object.value("count").toBool(false);
    // The list form of "join" is read here. For the count form toArray gives an empty list, so
    // joined stays empty and only column.join is set.
    return ReadRepeat(object, column, error, index) &&
           ReadJoinedFields(object.value("join").toArray(), column, where, error);
}

bool ReadColumns(const QJsonArray& columns, ReportDefinition& def, QString& error)
{
    for (const QJsonValue& value : columns) {
        ReportColumnDef column;
        // The number of columns stored so far is the index of this one, which holds because a
        // column is added only after it was read completely. An entry that is not an object reads
        // as an empty one.
        if (!ReadColumn(value.toObject(), def.columns.size(), column, error)) return false;
        def.columns.push_back(column);
    }
    // A missing "columns" key, or one that is not an array, also ends here, as it reads as an
    // empty list.
    if (def.columns.empty()) {
        error = "the definition has no columns";
        return false;
    }
    return true;
}

bool ReadBlocks(const QJsonObject& root, ReportDefinition& def, QString& error)
{
    // The presence of the key switches blocks on, so even an empty object sets def.blocks and
    // leaves the details at their defaults.
    if (!root.contains("blocks")) return true;
    const QJsonObject blocks = root.value("blocks").toObject();
    def.blocks = true;
    for (const QJsonValue& value : blocks.value("labels").toArray()) {
        const QJsonObject pair = value.toObject();
        ReportLabelDef label;
        const QString where = QString("blocks label %1").arg(def.block.labels.size());
        if (!ReadField(pair, "label", where, label.label, error) ||
            !ReadField(pair, "value", where, label.value, error))
            return false;
        def.block.labels.push_back(label);
    }
    const QJsonObject rows = blocks.value("rows").toObject();
    const QString where = "blocks rows";
    if (!ReadInt(rows, "first", where, 0, Def::kMaxField, def.block.rowFirst, error) ||
        !ReadInt(rows, "count", where, 0, Def::kMaxBlockRows, def.block.rowCount, error) ||
        !ReadInt(rows, "stride", where, 0, Def::kMaxField, def.block.rowStride, error))
        return false;
    // A stride of 0 is accepted for one row or none; from two rows on it is refused.
    if (def.block.rowCount > 1 && def.block.rowStride == 0) {
        error = "blocks rows: several rows need a \"stride\" above 0";
        return false;
    }
    return true;
}

// Serves both the group levels and the grand total; where tells the two apart in messages.
bool ReadLabels(const QJsonArray& labels, const QString& where, std::vector<ReportTotalLabel>& out,
                QString& error)
{
    for (const QJsonValue& value : labels) {
        ReportTotalLabel label;
        // Marks the column as not given. The key itself cannot supply -1, since ReadInt accepts 0
        // and above, so a negative value after the read means that it was absent.
        label.column = -1;
        const QJsonObject object = value.toObject();
        const QString labelWhere = QString("%1 label %2").arg(where).arg(out.size());
        if (!ReadInt(object, "column", labelWhere, 0, Def::kMaxColumn, label.column, error) ||
            !ReadReference(object, "caption", labelWhere, label.caption, error))
            return false;
        if (label.column < 0) {
            error = labelWhere + " has no column";
            return false;
        }
        // Appended only when complete, which keeps out.size() the index of the label being read.
        out.push_back(label);
    }
    return true;
}

bool ReadGroupLevels(const QJsonArray& levels, ReportDefinition& def, QString& error)
{
    for (const QJsonValue& value : levels) {
        const QJsonObject object = value.toObject();
        ReportGroupDef group;
        const QString where = QString("group level %1").arg(def.groups.size());
        if (!ReadField(object, "field", where, group.field, error) ||
            !ReadReference(object, "total", where, group.caption, error))
            return false;
        // Both are required, and both can pass the reads above while missing: the field as -1, the
        // caption as an empty reference.
        if (group.field < 0 || group.caption.source == ReportFieldRef::None) {
            error = where + " needs a field and a total caption";
            return false;
        }
        if (!ReadLabels(object.value("labels").toArray(), where, group.labels, error)) return false;
        group.summary = object.value("summary").toBool(false);
        // Levels keep the order of the array.
        def.groups.push_back(group);
    }
    return true;
}

bool ReadSheet(const QJsonObject& root, ReportDefinition& def, QString& error)
{
    // As with blocks, the key alone enables the layout, even if its object is empty.
    if (!root.contains("sheet")) return true;
    const QJsonObject layout = root.value("sheet").toObject();
    ReportSheetDef& sheet = def.sheet;
    sheet.enabled = true;
    const QJsonObject image = layout.value("image").toObject();
    if (!ReadInt(layout, "pairsPerLine", "sheet", 0, Def::kMaxPairsPerLine, sheet.pairsPerLine, error) ||
        !ReadField(image, "value", "sheet image", sheet.imageField, error) ||
        !ReadReal(image, "width", "sheet image", -Def::kMaxImageSide, Def::kMaxImageSide, sheet.imageWidth,
                  error) ||
        !ReadReal(image, "height", "sheet image", -Def::kMaxImageSide, Def::kMaxImageSide, sheet.imageHeight,
                  error))
        return false;
    // Below one is taken as one, as ever.
    sheet.pairsPerLine = qMax(1, sheet.pairsPerLine);
    // Sides from zero down to the negative limit become 1, so the image box that PaintBlock scales
    // into has a positive size. A side beyond the limit was already refused above.
    sheet.imageWidth = qMax(1.0, sheet.imageWidth);
    sheet.imageHeight = qMax(1.0, sheet.imageHeight);
    return true;
}

bool ReadGroups(const QJsonObject& root, ReportDefinition& def, QString& error)
{
    if (!ReadGroupLevels(root.value("groups").toArray(), def, error) ||
        !ReadLabels(root.value("grandTotalLabels").toArray(), "grand total", def.grandTotalLabels, error) ||
        !ReadSheet(root, def, error))
        return false;
    // "group" is a single object beside the "groups" array read above. It holds the column of the
    // total captions, which Parse compares with the number of columns afterwards.
    const QJsonObject group = root.value("group").toObject();
    return ReadField(group, "field", "group", def.groupField, error) &&
           ReadInt(group, "captionColumn", "group", 0, Def::kMaxColumn, def.totalCaptionColumn, error) &&
           ReadReference(group, "total", "group", def.groupTotalCaption, error) &&
           ReadReference(root, "grandTotal", "definition", def.grandTotalCaption, error);
}

}  // namespace

bool ReportDefinition::Parse(const QByteArray& json, ReportDefinition& def, QString& error)
{
    // Starts from defaults, because the readers append to lists and leave absent keys alone; a
    // reused definition would otherwise mix with the new one. After a failure def holds whatever
    // was read up to then, so use it only when the result is true.
    def = ReportDefinition();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    // Covers broken JSON as well as a valid document whose top level is an array.
    if (!doc.isObject()) {
        error = QString("not a report definition: %1").arg(parseError.errorString());
        return false;
    }
    const QJsonObject root = doc.object();
    if (!ReadPage(root.value("page").toObject(), def, error) ||
        !ReadHeader(root.value("header").toObject(), def, error))
        return false;
    def.detailList = root.value("detail").toObject().value("list").toString();
    // Both lists are required, and this is tested before columns and groups, so their errors are
    // not seen until both names are there.
    if (def.headerList.isEmpty() || def.detailList.isEmpty()) {
        error = "the definition names no header or detail list";
        return false;
    }
    if (!ReadColumns(root.value("columns").toArray(), def, error) || !ReadGroups(root, def, error) ||
        !ReadBlocks(root, def, error))
        return false;
    // Possible only after the columns are read. With five columns, 0 to 4 are valid.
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
        // Parse knows nothing of files, so the path is put in front here, as in "path: column 2
        // has no value field".
        error = path + ": " + error;
        return false;
    }
    return true;
}
