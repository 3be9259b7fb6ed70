#include "report/pdf_document.h"

#include "base/errors.h"
#include "base/file_io.h"

#include <charconv>

namespace {

std::int32_t ParseSize(const std::string& text) {
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') {
        ++first;
    }
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || text.empty()) {
        throw InvalidIntegerError(text);
    }
    return value;
}

TPdfArray& ArrayOf(TPdfValue& v) {
    return std::get<TPdfArray>(v.V);
}
TPdfInteger& IntegerOf(TPdfValue& v) {
    return std::get<TPdfInteger>(v.V);
}
TPdfDictionary& DictionaryOf(TPdfValue& v) {
    return std::get<TPdfDictionary>(v.V);
}

std::string IntText(std::int64_t v) {
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    (void)ec;
    return std::string(buffer, end);
}

} // namespace

std::int32_t TPdfDocument::NewObject() {
    table_.emplace_back();
    return static_cast<std::int32_t>(table_.size() - 1);
}

TPdfDocument::TPdfDocument(const T_Report& report, const PdfSettings& settings)
    : dpi_(settings.Dpi), straightforward_(settings.Straightforward) {
    table_.emplace_back();
    trailer_.AddElement("Size", TPdfInteger{0});

    const std::int32_t catalog = NewObject();
    Dict(catalog).AddElement("Type", TPdfName{"Catalog"});
    trailer_.AddElement("Root", TPdfReference{catalog});

    const std::int32_t info = NewObject();
    trailer_.AddElement("Info", TPdfReference{info});
    Dict(info).AddElement("Title", TPdfString(report.DocInfo().Title));
    Dict(info).AddElement("Author", TPdfString(report.DocInfo().Author));
    Dict(info).AddElement("Creator", TPdfString(settings.Creator));
    Dict(info).AddElement("Producer", TPdfString(settings.Creator));
    Dict(info).AddElement("CreationDate", TPdfString(PdfDate(settings.CreationDate)));

    const std::int32_t prefs = NewObject();
    Dict(prefs).AddElement("Type", TPdfName{"ViewerPreferences"});
    Dict(prefs).AddElement("FitWindow", TPdfBoolean{true});
    Dict(catalog).AddElement("ViewerPreferences", TPdfReference{prefs});

    // One pass over the elements puts each page's elements in order, so that no page scans all.
    const auto& elements = report.PdfElements();
    const auto pageTotal = static_cast<std::size_t>(std::max(report.PageTotal(), 0));
    std::vector<std::vector<std::size_t>> byPage(pageTotal + 1);
    for (std::size_t i = 0; i < elements.size() && !straightforward_; ++i) {
        const std::int32_t page = ElementPage(elements[i]);
        if (page >= 1 && static_cast<std::size_t>(page) <= pageTotal) {
            byPage[static_cast<std::size_t>(page)].push_back(i);
        }
    }

    const auto& sections = report.Sections();
    const bool several = sections.size() > 1;
    auto newNode = [this](std::int32_t parent) {
        const std::int32_t node = NewObject();
        Dict(node).AddElement("Type", TPdfName{"Pages"});
        if (parent > 0) {
            Dict(node).AddElement("Parent", TPdfReference{parent});
            IntegerOf(Dict(parent).FindValue("Count")).Increment();
            ArrayOf(Dict(parent).FindValue("Kids")).AddItem(TPdfReference{node});
        }
        Dict(node).AddElement("Kids", TPdfArray{});
        Dict(node).AddElement("Count", TPdfInteger{0});
        return node;
    };
    std::int32_t root = 0;
    if (several || sections.empty()) {
        root = newNode(0);
        Dict(catalog).AddElement("Pages", TPdfReference{root});
    }
    std::vector<std::int32_t> pageObjects;
    std::int32_t running = 0;
    for (const T_Section& section : sections) {
        const std::int32_t node = newNode(root);
        if (root == 0) {
            Dict(catalog).AddElement("Pages", TPdfReference{node});
        }
        for (std::size_t k = 0; k < section.Pages.size(); ++k) {
            const std::int32_t page = NewObject();
            Dict(page).AddElement("Type", TPdfName{"Page"});
            Dict(page).AddElement("Parent", TPdfReference{node});
            IntegerOf(Dict(node).FindValue("Count")).Increment();
            ArrayOf(Dict(node).FindValue("Kids")).AddItem(TPdfReference{page});
            TPdfArray box;
            box.AddItem(TPdfInteger{0});
            box.AddItem(TPdfInteger{0});
            box.AddItem(TPdfInteger{section.Paper.PaperWidth});
            box.AddItem(TPdfInteger{section.Paper.PaperHeight});
            Dict(page).AddElement("MediaBox", std::move(box));
            TPdfDictionary resources;
            TPdfArray procSet;
            procSet.AddItem(TPdfName{"PDF"});
            procSet.AddItem(TPdfName{"Text"});
            resources.AddElement("ProcSet", std::move(procSet));
            resources.AddElement("Font", TPdfDictionary{});
            Dict(page).AddElement("Resources", std::move(resources));
            ++running;
            const std::int32_t contents = NewObject();
            table_[static_cast<std::size_t>(contents)].Stream.emplace();
            Dict(page).AddElement("Contents", TPdfReference{contents});
            std::vector<std::size_t> scanned;
            for (std::size_t i = 0; i < elements.size() && straightforward_; ++i) {
                if (ElementPage(elements[i]) == running) {
                    scanned.push_back(i);
                }
            }
            static const std::vector<std::size_t> none;
            FillPageContent(*table_[static_cast<std::size_t>(contents)].Stream,
                            straightforward_ ? scanned
                            : static_cast<std::size_t>(running) < byPage.size()
                                ? byPage[static_cast<std::size_t>(running)]
                                : none,
                            report);
            pageObjects.push_back(page);
        }
    }
    if (several) {
        IntegerOf(Dict(root).FindValue("Count")).Value = running;
    }

    const auto& fonts = report.Fonts();
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        const std::int32_t font = NewObject();
        std::string name = "F";
        name += IntText(static_cast<std::int64_t>(i));
        Dict(font).AddElement("Type", TPdfName{"Font"});
        Dict(font).AddElement("Subtype", TPdfName{"Type1"});
        Dict(font).AddElement("Encoding", TPdfName{"WinAnsiEncoding"});
        Dict(font).AddElement("FirstChar", TPdfInteger{32});
        Dict(font).AddElement("LastChar", TPdfInteger{255});
        Dict(font).AddElement("BaseFont", TPdfName{BaseFontName(fonts[i].Descriptor)});
        Dict(font).AddElement("Name", TPdfName{name});
        for (std::int32_t page : pageObjects) {
            DictionaryOf(DictionaryOf(Dict(page).FindValue("Resources")).FindValue("Font"))
                .AddElement(name, TPdfReference{font});
        }
    }
    IntegerOf(trailer_.FindValue("Size")).Value = static_cast<std::int32_t>(table_.size());
}

void TPdfDocument::FillPageContent(TPdfStream& stream, const std::vector<std::size_t>& indexes,
                                   const T_Report& report) {
    const auto& elements = report.PdfElements();
    for (std::size_t index : indexes) {
        std::visit(
            [&](const auto& e) {
                using E = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<E, TPdfTexte>) {
                    if (e.FontIndex >= 0) {
                        const std::int64_t scaled = std::int64_t(ParseSize(e.Size)) * dpi_ / 72;
                        stream.AddItem(TPdfFonte{e.FontIndex, IntText(scaled)});
                        stream.AddItem(TPdfColor(true, e.Colour));
                    }
                    stream.AddItem(TPdfText(e.Text, e.X, e.Y));
                } else if constexpr (std::is_same_v<E, TPdfRect>) {
                    if (e.Colour >= 0) {
                        stream.AddItem(TPdfColor(e.Fill, e.Colour));
                    }
                    if (e.Stroke) {
                        stream.AddItem(TPdfLineStyle{e.DashStyle, 0});
                    }
                    stream.AddItem(TPdfRectangle{e.LineWidth, e.X, e.Y, e.Width, e.Height, e.Fill, e.Stroke});
                } else if constexpr (std::is_same_v<E, TPdfLine>) {
                    if (e.Colour >= 0) {
                        stream.AddItem(TPdfColor(false, e.Colour));
                    }
                    stream.AddItem(TPdfLineStyle{e.DashStyle, 0});
                    stream.AddItem(TPdfLigne{e.LineWidth, e.X1, e.Y1, e.X2, e.Y2});
                } else {
                    stream.AddItem(TPdfColor(true, e.Colour));
                    stream.AddItem(TPdfSurface{e.Points});
                }
            },
            elements[index]);
    }
}

void TPdfDocument::EmitObject(std::string& out, std::int32_t object) {
    const TPdfXRef& entry = table_[static_cast<std::size_t>(object)];
    out += IntText(object);
    out += " 0 obj\r\n";
    PdfWriter writer(out);
    if (!entry.Stream) {
        writer.Write(entry.Dict);
    } else {
        // The stream is serialised once; its length goes into a copy of the dictionary, so the
        // table itself is never changed by saving.
        std::string body;
        PdfWriter(body).Write(*entry.Stream);
        TPdfDictionary dict = entry.Dict;
        dict.AddElement("Length", TPdfInteger{static_cast<std::int32_t>(body.size())});
        writer.Write(dict);
        out += "\r\nstream\r\n";
        if (straightforward_) {
            writer.ResetMemory();
            writer.Write(*entry.Stream);
        } else {
            out += body;
        }
        out += "endstream";
    }
    out += "\r\nendobj\r\n";
}

void TPdfDocument::SaveToStream(std::string& stream) {
    stream.clear();
    stream += "%PDF-1.3\r\n";
    for (std::size_t n = 1; n < table_.size(); ++n) {
        table_[n].Offset = static_cast<std::int64_t>(stream.size());
        EmitObject(stream, static_cast<std::int32_t>(n));
    }
    const auto xref = static_cast<std::int64_t>(stream.size());
    stream += "xref\r\n0 " + IntText(static_cast<std::int64_t>(table_.size())) + "\r\n";
    stream += PadNumber(0, 10) + " " + PadNumber(65535, 5) + " f\r\n";
    for (std::size_t n = 1; n < table_.size(); ++n) {
        stream += PadNumber(table_[n].Offset, 10) + " " + PadNumber(0, 5) + " n\r\n";
    }
    stream += "trailer\r\n";
    PdfWriter(stream).Write(trailer_);
    stream += "\r\nstartxref\r\n" + IntText(xref) + "\r\n%%EOF";
}

void SavePdfFile(TPdfDocument& document, const std::string& path) {
    std::string bytes;
    document.SaveToStream(bytes);
    if (const FileWriteFailure failure = WriteFileAtomically(path, bytes);
        failure != FileWriteFailure::None) {
        ThrowWriteFailure(failure, path);
    }
}
