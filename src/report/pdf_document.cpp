#include "report/pdf_document.h"

#include "base/errors.h"
#include "base/file_io.h"

#include <algorithm>
#include <charconv>

namespace {

std::int32_t ParseSize(std::string_view text) {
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

std::string ScaledFontSize(std::string_view size, int dpi) {
    return IntText(std::int64_t(ParseSize(size)) * dpi / 72);
}

std::int32_t TPdfDocument::NewObject() {
    table_.emplace_back();
    return static_cast<std::int32_t>(table_.size() - 1);
}

TPdfDocument::TPdfDocument(const T_Report& report, const PdfSettings& settings)
    : elements_(report.PdfElements()), dpi_(settings.Dpi) {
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

    // The report noted each page's run of records and the texts' sizes as it made them, so the
    // records are read only to be written.
    const auto pageTotal = static_cast<std::size_t>(std::max(report.PageTotal(), 0));
    const PdfElementSummary& summary = report.PdfSummary();
    pageStart_.assign(pageTotal + 1, 0);
    if (summary.PageStart.size() == pageTotal + 1 && summary.PageStart.back() == elements_.size()) {
        pageStart_ = summary.PageStart;
        room_ = 1024 + 128 * elements_.size() + 2 * summary.TextBytes + 32 * summary.Corners;
        // A size that is no integer fails before anything is written. The records of a font all
        // carry its size: the first record of each font, in the records' order, fails where a
        // look at every record would.
        std::vector<std::size_t> firsts;
        for (std::size_t k : summary.FirstOfFont) {
            if (k != PdfElementSummary::NoRecord) {
                firsts.push_back(k);
            }
        }
        std::sort(firsts.begin(), firsts.end());
        for (std::size_t k : firsts) {
            ParseSize(std::get<TPdfTexte>(elements_[k]).Size);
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
            // Each page's dictionaries are made at their final size: a long report has many.
            const std::int32_t page = NewObject();
            Dict(page).Elements.reserve(5);
            Dict(page).AddElement("Type", TPdfName{"Page"});
            Dict(page).AddElement("Parent", TPdfReference{node});
            IntegerOf(Dict(node).FindValue("Count")).Increment();
            ArrayOf(Dict(node).FindValue("Kids")).AddItem(TPdfReference{page});
            TPdfArray box;
            box.Items.reserve(4);
            box.AddItem(TPdfInteger{0});
            box.AddItem(TPdfInteger{0});
            box.AddItem(TPdfInteger{section.Paper.PaperWidth});
            box.AddItem(TPdfInteger{section.Paper.PaperHeight});
            Dict(page).AddElement("MediaBox", std::move(box));
            TPdfDictionary resources;
            resources.Elements.reserve(2);
            TPdfArray procSet;
            procSet.Items.reserve(2);
            procSet.AddItem(TPdfName{"PDF"});
            procSet.AddItem(TPdfName{"Text"});
            resources.AddElement("ProcSet", std::move(procSet));
            TPdfDictionary fontResources;
            fontResources.Elements.reserve(report.Fonts().size());
            resources.AddElement("Font", std::move(fontResources));
            Dict(page).AddElement("Resources", std::move(resources));
            ++running;
            const std::int32_t contents = NewObject();
            TPdfXRef& entry = table_[static_cast<std::size_t>(contents)];
            entry.Stream.emplace();
            entry.ContentPage = running;
            Dict(page).AddElement("Contents", TPdfReference{contents});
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

template <typename Add, typename AddText>
void TPdfDocument::PageOperators(std::int32_t page, Add add, AddText addText) const {
    const auto p = static_cast<std::size_t>(page);
    if (p < 1 || p >= pageStart_.size()) {
        return;
    }
    for (std::size_t k = pageStart_[p - 1]; k < pageStart_[p]; ++k) {
        ElementOperators(elements_[k], dpi_, add, addText);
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
        // The length goes into a copy of the dictionary, so the table itself is never changed by
        // saving.
        TPdfDictionary dict = entry.Dict;
        // Written once, to learn its length, with no colour or width remembered from before.
        scratch_.clear();
        PdfWriter content(scratch_);
        PageOperators(
            entry.ContentPage, [&content](const TPdfOperator& op) { content.Write(op); },
            [&content](std::string_view text, float x, float y) { content.WriteText(text, x, y); });
        dict.AddElement("Length", TPdfInteger{static_cast<std::int32_t>(scratch_.size())});
        writer.Write(dict);
        out += "\r\nstream\r\n";
        out += scratch_;
        out += "endstream";
    }
    out += "\r\nendobj\r\n";
}

void TPdfDocument::SaveToStream(std::string& stream) {
    stream.clear();
    // Room for the file at once, since a string that doubles as it grows holds the file twice
    // on the way. Room reserved and never written is never mapped.
    stream.reserve(room_ + 1024 * table_.size());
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

FileWriteFailure SavePdfFile(TPdfDocument& document, const std::string& path) {
    std::string bytes;
    document.SaveToStream(bytes);
    return WriteFileAtomically(path, bytes);
}
