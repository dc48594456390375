// glib's headers come before Qt's: Qt defines "signals" as a macro.
#include "XlsContainer.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include <QFile>
#include <mutex>

namespace Lumenkit {

namespace {
const char* const kStreamNames[] = {"Workbook", "Book"};
constexpr gsf_off_t kReadChunk = 64 * 1024;

void InitialiseOnce()
{
    // Pack and Unpack both come through here; call_once makes a second thread wait until gsf_init
    // has finished.
    static std::once_flag initialised;
    std::call_once(initialised, [] {
        gsf_init();
        // A damaged container is refused by the reader with its own message; libgsf's account of
        // the damage is of no use to the user.
        g_log_set_handler(
            "libgsf:msole", G_LOG_LEVEL_WARNING, [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {},
            nullptr);
    });
}

// Owns one GObject reference.
template <typename T>
class Ref {
public:
    // Takes over the caller's reference, null included. Copying is deleted because two owners
    // would release the same reference twice.
    explicit Ref(T* object) : m_object(object) {}
    ~Ref()
    {
        if (m_object) g_object_unref(m_object);
    }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    T* get() const { return m_object; }

private:
    T* m_object;
};

// Checks the size before the resize, so the cast to int cannot overflow. 150000 bytes arrive as
// chunks of 65536, 65536 and 18928. A failed chunk leaves out at full size but only partly filled,
// so callers must go by the result.
bool ReadAll(GsfInput* input, QByteArray& out)
{
    const gsf_off_t size = gsf_input_size(input);
    if (size < 0 || size > XlsContainer::kMaxStreamBytes) return false;
    out.resize(static_cast<int>(size));
    for (gsf_off_t done = 0; done < size;) {
        const gsf_off_t part = qMin(kReadChunk, size - done);
        if (!gsf_input_read(input, static_cast<size_t>(part), reinterpret_cast<guint8*>(out.data() + done)))
            return false;
        done += part;
    }
    return true;
}
}  // namespace

QByteArray XlsContainer::Pack(const QByteArray& stream, const char* name)
{
    InitialiseOnce();
    Ref<GsfOutput> memory(gsf_output_memory_new());
    QByteArray file;
    GsfOutfile* container = gsf_outfile_msole_new(memory.get());
    if (!container) return file;
    GsfOutput* child = gsf_outfile_new_child(container, name, FALSE);
    bool written = child && gsf_output_write(child, static_cast<size_t>(stream.size()),
                                             reinterpret_cast<const guint8*>(stream.constData()));
    if (child) {
        // The close stands left of && so that it runs even after a failed write; the child has to
        // be closed before its container.
        written = gsf_output_close(child) && written;
        g_object_unref(child);
    }
    // Closing the container completes the document in memory, so the bytes are fetched only
    // afterwards.
    written = gsf_output_close(GSF_OUTPUT(container)) && written;
    g_object_unref(container);
    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
    // The bytes belong to memory, which is released on return, hence the deep copy into file.
    if (written && bytes)
        file =
            QByteArray(reinterpret_cast<const char*>(bytes), static_cast<int>(gsf_output_size(memory.get())));
    return file;
}

bool XlsContainer::Unpack(const QString& path, QByteArray& stream, QByteArray& name)
{
    InitialiseOnce();
    stream.clear();
    name.clear();
    Ref<GsfInput> input(gsf_input_stdio_new(QFile::encodeName(path).constData(), nullptr));
    if (!input.get()) return false;
    // Declared after input and therefore released before it.
    Ref<GsfInfile> container(gsf_infile_msole_new(input.get(), nullptr));
    if (!container.get()) return false;
    // The order decides: a document holding both streams yields "Workbook".
    for (const char* candidate : kStreamNames) {
        Ref<GsfInput> child(gsf_infile_child_by_name(container.get(), candidate));
        if (!child.get()) continue;
        name = candidate;
        // The first stream found settles the result: if reading it fails, "Book" is not tried, and
        // name stays set although false is returned.
        return ReadAll(child.get(), stream);
    }
    return false;
}

}  // namespace Lumenkit
