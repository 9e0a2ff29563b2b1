/*
 * Reads XML from memory with expat, turns its callbacks into XmlHandler calls, and turns its error
 * codes into plain-word XmlSyntaxError messages. readXml bounds the size and runs a Reader. The
 * Reader's static callbacks find it through expat's user data, keep a stack of open element names
 * with their lines, and call the handler inside guarded. guarded holds any exception and stops the
 * parser. Once XML_Parse returns, run throws in this order: a held handler exception, then a
 * DOCTYPE refusal, then fail's reading of expat's error from the byte index, the open stack and
 * the text around the fault.
 */
#include "formats/xml_reader.h"

#include <expat.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/number_text.h"

namespace varnholt {

// A linear search: the first attribute with that name wins, and null means it is absent.
const std::string* XmlStartTag::attribute(std::string_view attributeName) const {
    for (const XmlAttribute& a : attributes)
        if (a.name == attributeName) return &a.value;
    return nullptr;
}

namespace {

// The characters that end a name. The messages use them to cut tag and attribute names out of the
// raw text.
bool endsName(char c) {
    return isBlank(c) || c == '>' || c == '/' || c == '=' || c == '<';
}

// expat over the whole text at once, telling the handler what it meets. The handler's own
// exceptions are held while expat unwinds (a C library is no place for them) and thrown again
// once it has returned.
class Reader {
public:
    Reader(std::string_view contents, XmlHandler& handler)
        : s_(contents), handler_(handler), parser_(XML_ParserCreate("UTF-8"), XML_ParserFree) {
        if (!parser_) throw std::bad_alloc();
        XML_Parser p = parser_.get();
        XML_SetUserData(p, this);
        XML_SetElementHandler(p, &Reader::onStart, &Reader::onEnd);
        XML_SetCharacterDataHandler(p, &Reader::onText);
        // Stopped before its internal subset is read, so no entity is ever defined or expanded.
        XML_SetStartDoctypeDeclHandler(p, &Reader::onDoctype);
    }

    void run() {
        XML_Parser p = parser_.get();
        // The whole text goes in one final call. Casting the size to int relies on readXml's
        // kMostXmlBytes bound.
        const XML_Status status = XML_Parse(p, s_.data(), static_cast<int>(s_.size()), XML_TRUE);
        // Stopping the parser makes expat return an error status, so a held exception and a
        // DOCTYPE must be checked before the status is read.
        if (held_) std::rethrow_exception(held_);
        if (doctypeLine_ > 0)
            throw XmlSyntaxError(doctypeLine_, "a <!DOCTYPE> is not read: an FEH file has none");
        if (status != XML_STATUS_OK) fail(XML_GetErrorCode(p));
    }

private:
    using Self = Reader;

    static Self& self(void* data) { return *static_cast<Self*>(data); }

    int line() const { return static_cast<int>(XML_GetCurrentLineNumber(parser_.get())); }

    // Nothing more is told once the reading is stopped: expat may still report what it had
    // begun.
    template <class F>
    void guarded(F&& f) {
        // After a handler has thrown or a DOCTYPE has been seen, later callbacks are ignored.
        if (held_ || doctypeLine_ > 0) return;
        try {
            f();
        } catch (...) {
            held_ = std::current_exception();
            // XML_FALSE makes the stop final, so the parse cannot be resumed.
            XML_StopParser(parser_.get(), XML_FALSE);
        }
    }

    static void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** atts) {
        Self& r = self(data);
        r.guarded([&] {
            XmlStartTag tag;
            tag.name = name;
            const std::size_t colon = tag.name.rfind(':');
            // "x:Depths" has its last colon at 1 and gives "Depths"; a name with no colon is its
            // own local name.
            tag.localName = colon == std::string_view::npos ? tag.name : tag.name.substr(colon + 1);
            // expat passes attributes as a null-ended list of name and value pairs, so each step
            // moves two.
            for (const XML_Char** a = atts; a[0] && a[1]; a += 2)
                tag.attributes.push_back({a[0], a[1]});
            tag.line = r.line();
            r.seenAny_ = true;
            // The stack entry lets fail name the element that is still open, with the line it was
            // opened on.
            r.open_.emplace_back(name, tag.line);
            r.handler_.start(tag);
        });
    }

    static void XMLCALL onEnd(void* data, const XML_Char*) {
        Self& r = self(data);
        r.guarded([&] {
            // expat reports an end only for an element it reported starting, so the stack is never
            // empty here.
            r.open_.pop_back();
            r.handler_.end();
        });
    }

    static void XMLCALL onText(void* data, const XML_Char* chars, int length) {
        Self& r = self(data);
        r.guarded(
            [&] { r.handler_.text(std::string_view(chars, static_cast<std::size_t>(length))); });
    }

    static void XMLCALL onDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*,
                                  int) {
        Self& r = self(data);
        // Setting doctypeLine_ above zero makes run throw the DOCTYPE message rather than expat's
        // own error.
        r.doctypeLine_ = r.line();
        XML_StopParser(r.parser_.get(), XML_FALSE);
    }

    // The line of the last character that is not blank: a cut file is reported there, not
    // past it.
    int lastLine() const {
        std::size_t last = s_.size();
        while (last > 0 && isBlank(s_[last - 1])) --last;
        return static_cast<int>(
                   std::count(s_.begin(), s_.begin() + static_cast<long>(last), '\n')) +
               1;
    }

    // What stands at the fault, up to `stop` or the end of its line.
    std::string_view at(std::size_t from, char stop) const {
        std::size_t end = from;
        while (end < s_.size() && s_[end] != stop && s_[end] != '\n') ++end;
        return s_.substr(from, end - from);
    }

    std::string_view nameAt(std::size_t from) const {
        std::size_t end = from;
        while (end < s_.size() && !endsName(s_[end])) ++end;
        return s_.substr(from, end - from);
    }

    [[noreturn]] void fail(XML_Error error) const {
        const long index = XML_GetCurrentByteIndex(parser_.get());
        // A negative index is treated as the end of the text, and an index past the end is clamped
        // to it.
        const std::size_t pos =
            index < 0 ? s_.size() : std::min(static_cast<std::size_t>(index), s_.size());
        const char c = pos < s_.size() ? s_[pos] : '\0';
        const auto opened = [&] {
            return "<" + open_.back().first + ">, opened on line " +
                   std::to_string(open_.back().second);
        };
        switch (error) {
            case XML_ERROR_NO_ELEMENTS:
            case XML_ERROR_UNCLOSED_TOKEN:
            case XML_ERROR_PARTIAL_CHAR:
                // At the end of the text an open element is named first. Only when no element was
                // ever seen is the file said to hold no XML.
                if (pos >= s_.size() || error == XML_ERROR_NO_ELEMENTS) {
                    if (!open_.empty())
                        throw XmlSyntaxError(lastLine(), "the file ends inside " + opened());
                    if (!rootSeen())
                        throw XmlSyntaxError(lastLine(), "no element: the file holds no XML");
                }
                if (s_.substr(pos, 4) == "<!--")
                    throw XmlSyntaxError(line(), "the comment begun here is not closed with '-->'");
                if (s_.substr(pos, 2) == "<?")
                    throw XmlSyntaxError(
                        line(), "the processing instruction begun here is not closed with '?>'");
                // A '<' followed by a name character begins a tag that never reached its '>'.
                if (c == '<' && pos + 1 < s_.size() && !endsName(s_[pos + 1]) && s_[pos + 1] != '!')
                    throw XmlSyntaxError(line(), "the tag <" + std::string(nameAt(pos + 1)) +
                                                     " is not closed with '>'");
                throw XmlSyntaxError(line(),
                                     "markup begun here is not closed before the file ends");
            case XML_ERROR_UNCLOSED_CDATA_SECTION:
                throw XmlSyntaxError(line(),
                                     "the CDATA section begun here is not closed with ']]>'");
            case XML_ERROR_TAG_MISMATCH: {
                // expat points at the name, past "</".
                const std::string closed(nameAt(s_.substr(pos, 2) == "</" ? pos + 2 : pos));
                // With nothing open, the end tag has no element to close at all.
                if (open_.empty())
                    throw XmlSyntaxError(line(), "</" + closed + "> closes no open element");
                throw XmlSyntaxError(line(), "</" + closed + "> does not close " + opened());
            }
            case XML_ERROR_UNDEFINED_ENTITY:
                throw XmlSyntaxError(line(), "'" + std::string(at(pos, ';')) +
                                                 ";' is not one of XML's own entities (lt, gt, "
                                                 "amp, quot, apos)");
            case XML_ERROR_BAD_CHAR_REF:
                throw XmlSyntaxError(line(),
                                     "'" + std::string(at(pos, ';')) + ";' is no character");
            case XML_ERROR_DUPLICATE_ATTRIBUTE: {
                // expat points at the second one; its tag begins at the last '<' before it.
                const std::size_t tag = s_.rfind('<', pos);
                throw XmlSyntaxError(line(), "in <" + std::string(nameAt(tag + 1)) +
                                                 ">: the attribute " + std::string(nameAt(pos)) +
                                                 " is given twice");
            }
            case XML_ERROR_JUNK_AFTER_DOC_ELEMENT:
                // At a '<' the junk is a second root, named from the text; anything else is text
                // after the root.
                throw XmlSyntaxError(line(), c == '<' ? "a second root element <" +
                                                            std::string(nameAt(pos + 1)) + ">"
                                                      : "text after the root element has closed");
            case XML_ERROR_MISPLACED_XML_PI:
                throw XmlSyntaxError(line(), "the XML declaration is not at the file's start");
            default:
                break;
        }
        // expat points past an '&' or a '<' that begins nothing it knows, or past the name
        // after such an '&'.
        const char before = pos > 0 ? s_[pos - 1] : '\0';
        // Walks back over the name characters before the fault. For "AT&T " with the fault at the
        // space, it stops just after '&' and the ampersand message is chosen.
        std::size_t name = pos;
        while (name > 0 && !endsName(s_[name - 1]) && s_[name - 1] != '&' && s_[name - 1] != ';')
            --name;
        if (name > 0 && s_[name - 1] == '&')
            throw XmlSyntaxError(line(),
                                 "an '&' that begins no reference: write &amp; for an ampersand");
        // "</" at the fault means an end tag, handled here when expat reports it this way.
        if (before == '<' && c == '/')
            throw XmlSyntaxError(line(),
                                 "</" + std::string(nameAt(pos + 1)) + "> closes no open element");
        if (before == '<' && (endsName(c) || c == '\0'))
            throw XmlSyntaxError(line(), "a '<' that begins no element: write &lt; for a '<'");
        // A byte of 0x80 or above at the fault is taken to be text that is not UTF-8.
        if (static_cast<unsigned char>(c) >= 0x80)
            throw XmlSyntaxError(line(), "bytes that are no UTF-8 text: save the file as UTF-8");
        // Before any element, a character that is neither '<' nor blank can only be stray text.
        if (!rootSeen() && c != '<' && !isBlank(c))
            throw XmlSyntaxError(line(), "text before the root element");
        throw XmlSyntaxError(line(), std::string("the XML is not well-formed here (") +
                                         XML_ErrorString(error) + ")");
    }

    // True once any start tag has been reported, even if every element has since closed.
    bool rootSeen() const { return seenAny_ || !open_.empty(); }

    std::string_view s_;
    XmlHandler& handler_;
    std::unique_ptr<std::remove_pointer_t<XML_Parser>, decltype(&XML_ParserFree)> parser_;
    std::vector<std::pair<std::string, int>> open_;  // name and line
    bool seenAny_ = false;
    // 0 means no DOCTYPE was seen; otherwise it holds the DOCTYPE's line.
    int doctypeLine_ = 0;
    // The first exception thrown by the handler, kept until XML_Parse has returned.
    std::exception_ptr held_;
};

}  // namespace

void readXml(std::string_view contents, XmlHandler& handler) {
    // Checked before expat sees the text; kMostXmlBytes >> 20 puts the limit in MB into the
    // message.
    if (contents.size() > kMostXmlBytes)
        throw XmlSyntaxError(1, "the text is larger than " + std::to_string(kMostXmlBytes >> 20) +
                                    " MB, more than is read");
    Reader(contents, handler).run();
}

}  // namespace varnholt
