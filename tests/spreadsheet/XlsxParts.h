#pragma once
// .xlsx files built from the XML of their parts, for sheets that the writer would never produce.
// The reader needs only the sheet, the shared strings and the styles.

#include <zip.h>

#include <QByteArray>
#include <QFile>
#include <QString>

struct XlsxParts {
    QByteArray sheet;    // xl/worksheets/sheet1.xml
    QByteArray strings;  // xl/sharedStrings.xml; left out when empty
    QByteArray styles;   // xl/styles.xml; left out when empty

    // A worksheet holding rows (the XML of <row> elements).
    static QByteArray Sheet(const QByteArray& rows)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet "
               "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
               rows + "</sheetData></worksheet>";
    }

    bool Write(const QString& path) const
    {
        QFile::remove(path);
        int error = 0;
        zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!archive) return false;
        bool added = Add(archive, "xl/worksheets/sheet1.xml", sheet);
        if (!strings.isEmpty()) added = Add(archive, "xl/sharedStrings.xml", strings) && added;
        if (!styles.isEmpty()) added = Add(archive, "xl/styles.xml", styles) && added;
        return zip_close(archive) == 0 && added;
    }

private:
    // libzip reads the buffer when the archive is closed: the parts live in this object until then.
    static bool Add(zip_t* archive, const char* name, const QByteArray& data)
    {
        zip_source_t* source = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        if (!source) return false;
        if (zip_file_add(archive, name, source, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            return false;
        }
        return true;
    }
};
