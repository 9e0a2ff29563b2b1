// Guards the FEH file reader: the real exports and CSV tables read to the figures they hold,
// whatever encoding an editor saved them in, and a file that holds none is refused naming the
// file, the line or element, and what is wrong, in a message a line long.
#include "formats/feh_file_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {
namespace {

std::string dataFile(const std::string& name) {
    std::ifstream in(std::string(VARNHOLT_FEH_DATA_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void expectParameters(const std::optional<Feh99Parameters>& read, const Feh99Parameters& p) {
    ASSERT_TRUE(read);
    EXPECT_EQ(read->c, p.c);
    EXPECT_EQ(read->d1, p.d1);
    EXPECT_EQ(read->d2, p.d2);
    EXPECT_EQ(read->d3, p.d3);
    EXPECT_EQ(read->e, p.e);
    EXPECT_EQ(read->f, p.f);
}

void expectTable(const std::optional<DepthTable>& read, const DepthTable& expected) {
    ASSERT_TRUE(read);
    EXPECT_EQ(read->returnPeriods, expected.returnPeriods);
    EXPECT_EQ(read->durations, expected.durations);
    EXPECT_EQ(read->depths, expected.depths);
}

void expectSameFile(const FehFile& read, const FehFile& expected) {
    EXPECT_EQ(read.catchmentFeh99, expected.catchmentFeh99);
    EXPECT_EQ(read.pointFeh99, expected.pointFeh99);
    EXPECT_EQ(read.feh13, expected.feh13);
    EXPECT_EQ(read.feh22, expected.feh22);
    EXPECT_EQ(read.catchmentFeh99Provenance, expected.catchmentFeh99Provenance);
    EXPECT_EQ(read.pointFeh99Provenance, expected.pointFeh99Provenance);
    EXPECT_EQ(read.tablesProvenance, expected.tablesProvenance);
    EXPECT_EQ(read.feh13Refused, expected.feh13Refused);
    EXPECT_EQ(read.feh22Refused, expected.feh22Refused);
}

// A UTF-8 text as UTF-16 or UTF-32 (`unit` bytes) writes it, with its byte order mark.
std::string encoded(std::string_view utf8, std::size_t unit, bool bigEndian) {
    std::vector<std::uint32_t> units{0xFEFF};
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        std::uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (std::size_t k = 1; k <= extra; ++k)
            cp = cp << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += extra + 1;
        if (unit == 2 && cp >= 0x10000) {
            units.push_back(0xD800 + ((cp - 0x10000) >> 10));
            units.push_back(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            units.push_back(cp);
        }
    }
    std::string out;
    for (std::uint32_t u : units)
        for (std::size_t k = 0; k < unit; ++k) {
            const std::size_t shift = 8 * (bigEndian ? unit - 1 - k : k);
            out += static_cast<char>((u >> shift) & 0xFF);
        }
    return out;
}

TEST(FehFileReader, ReadsEveryGroupOfTheMaunExport) {
    const FehFile file = readFehFile(dataFile("028115-maun-at-mansfield.xml"), "maun.xml");
    expectParameters(file.catchmentFeh99, {-0.02575, 0.34137, 0.38734, 0.29204, 0.30397, 2.4102});
    expectParameters(file.pointFeh99, {-0.026, 0.316, 0.395, 0.301, 0.304, 2.417});
    EXPECT_EQ(file.feh13Refused, "");
    EXPECT_EQ(file.feh22Refused, "");
    // Each group's own grid reference; the tables, which have none, stand for the catchment.
    const RainfallProvenance catchment{RainfallExtent::catchmentAverage, "SK55976362", 30.5625};
    EXPECT_EQ(file.catchmentFeh99Provenance, catchment);
    EXPECT_EQ(file.pointFeh99Provenance,
              (RainfallProvenance{RainfallExtent::point, "SK560640", std::nullopt}));
    EXPECT_EQ(file.tablesProvenance, catchment);
    const struct {
        const std::optional<DepthTable>& table;
        double first, last;
    } tables[] = {{file.feh13, 3, 346.3}, {file.feh22, 3.2, 326.7}};
    for (const auto& t : tables) {
        ASSERT_TRUE(t.table);
        const DepthTable& table = *t.table;
        ASSERT_EQ(table.durations.size(), 15u);
        ASSERT_EQ(table.returnPeriods.size(), 22u);
        ASSERT_EQ(table.depths.size(), 15u);
        for (const auto& row : table.depths) EXPECT_EQ(row.size(), 22u);
        EXPECT_EQ(table.durations.front(), 0.083);
        EXPECT_EQ(table.durations.back(), 240);
        EXPECT_EQ(table.returnPeriods.front(), 1.3);
        EXPECT_EQ(table.returnPeriods.back(), 100000);
        EXPECT_EQ(table.depths.front().front(), t.first);
        EXPECT_EQ(table.depths.back().back(), t.last);
    }
    EXPECT_EQ(&fehDepthTable(file, RainfallSourceKind::feh22, "maun.xml"), &*file.feh22);
}

// Its tables fall (the 48-hour row drops to 108 mm at 18000 years; the 12-hour row lies below
// the 6-hour one): they are left out with a message each, and its parameters still stand.
TEST(FehFileReader, KeepsTheParametersOfAnExportWhoseTablesNoRainfallCanGive) {
    const std::string name = "web-service-export-2025.xml";
    const FehFile file = readFehFile(dataFile(name), name);
    expectParameters(file.catchmentFeh99, {-0.03191, 0.57781, 0.46883, 0.3777, 0.30749, 2.56448});
    expectParameters(file.pointFeh99, {-0.039, 0.453, 0.543, 0.288, 0.322, 3.178});
    EXPECT_FALSE(file.feh13);
    EXPECT_FALSE(file.feh22);
    EXPECT_EQ(file.tablesProvenance,
              (RainfallProvenance{RainfallExtent::catchmentAverage, "SH 78600 58100", 84.6925}));
    const struct {
        RainfallSourceKind kind;
        std::string group;
    } groups[] = {{RainfallSourceKind::feh13, "<CatchmentAverageDDF2013Values>"},
                  {RainfallSourceKind::feh22, "<CatchmentAverageDDF2022Values>"}};
    for (const auto& g : groups) {
        try {
            fehDepthTable(file, g.kind, name);
            ADD_FAILURE() << g.group << " was not refused";
        } catch (const FehFileError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(name + ", " + g.group + ": ", 0), 0u) << e.what();
        }
    }
}

// The same figures, written in the ways XML allows.
TEST(FehFileReader, ReadsTheFiguresHoweverTheXmlIsWritten) {
    const char* spellings[] = {
        // Plain, under the older root.
        "<FEHCDROMExportedDescriptors>"
        "<CatchmentAverageDDFValues><c>-0.02</c><d1>0.3</d1><d2>0.4</d2><d3>0.25</d3><e>0.3</e>"
        "<f>2.5</f></CatchmentAverageDDFValues>"
        "<CatchmentAverageDDF2013Values><ReturnPeriods>2,100</ReturnPeriods>"
        "<Depths duration=\"1\">10,30</Depths><Depths duration=\"24\">40,90</Depths>"
        "</CatchmentAverageDDF2013Values></FEHCDROMExportedDescriptors>",
        // Byte order mark, declaration, comments, CR LF, tabs, blanks in lists, a default
        // namespace, attributes and self-closing elements passed over.
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!-- exported -->\r\n"
        "<FEHDescriptors xmlns=\"https://fehweb.ceh.ac.uk/descriptors\" version='5.0.2'>\r\n"
        "\t<CatchmentDescriptors><area>30.5</area><CatchmentCentroid x=\"1\"/>"
        "</CatchmentDescriptors>\r\n"
        "\t<CatchmentAverageDDFValues grid=\"GB\">\r\n\t\t<c> -0.02 </c>\r\n\t\t<d1>0.3</d1>"
        "<d2>0.4</d2><d3>0.25</d3><e>0.3</e><f>2.5</f>\r\n\t</CatchmentAverageDDFValues>\r\n"
        "\t<CatchmentAverageDDF2013Values>\r\n\t\t<ReturnPeriods> 2 ,\t100 </ReturnPeriods>\r\n"
        "\t\t<Depths duration = \"1\" >10, 30</Depths>\r\n"
        "\t\t<Depths duration=\"24\">40, 90</Depths>\r\n"
        "\t</CatchmentAverageDDF2013Values>\r\n</FEHDescriptors>\r\n\r\n",
        // Prefixed names, CDATA, references, a comment inside a list, single quotes, and the
        // group names under another element, which are not the file's groups.
        "<x:FEHDescriptors xmlns:x=\"urn:feh\">"
        "<x:GaugingStation><CatchmentAverageDDFValues><c>9</c></CatchmentAverageDDFValues>"
        "</x:GaugingStation>"
        "<x:CatchmentAverageDDFValues><x:c><![CDATA[-0.02]]></x:c><x:d1>&#48;.3</x:d1>"
        "<x:d2>0.&#x34;</x:d2><x:d3>0.25<!-- . --></x:d3><x:e>0.3</x:e><x:f>2.5</x:f>"
        "</x:CatchmentAverageDDFValues>"
        "<x:CatchmentAverageDDF2013Values><x:ReturnPeriods><![CDATA[2,]]>100</x:ReturnPeriods>"
        "<x:Depths duration='&#49;'>10,<!-- 20, -->30</x:Depths>"
        "<x:Depths duration=\"24\"><![CDATA[40, 90]]></x:Depths>"
        "</x:CatchmentAverageDDF2013Values></x:FEHDescriptors>",
    };
    for (const char* xml : spellings) {
        SCOPED_TRACE(xml);
        const FehFile file = readFehFile(xml, "site.xml");
        expectParameters(file.catchmentFeh99, {-0.02, 0.3, 0.4, 0.25, 0.3, 2.5});
        expectTable(file.feh13, {{2, 100}, {1, 24}, {{10, 30}, {40, 90}}});
        EXPECT_FALSE(file.pointFeh99);
        EXPECT_FALSE(file.feh22);
    }
}

TEST(FehFileReader, ReadsACsvTableForBothTableSources) {
    const char* spellings[] = {
        "hours,2,100\n1,10,30\n24,40,90\n",
        ",2,100\n1,10,30\n24,40,90",
        "\xEF\xBB\xBF\"Duration, hours\" , 2 , 100\r\n 1 , 10 , 30 \r\n24,40,90,,\r\n\r\n \r\n",
    };
    for (const char* csv : spellings) {
        SCOPED_TRACE(csv);
        const FehFile file = readFehFile(csv, "table.csv");
        const DepthTable expected{{2, 100}, {1, 24}, {{10, 30}, {40, 90}}};
        expectTable(file.feh13, expected);
        expectTable(file.feh22, expected);
        EXPECT_FALSE(file.catchmentFeh99);
        // A CSV table does not say what it stands for, and nothing is made up for it.
        EXPECT_EQ(file.tablesProvenance, RainfallProvenance{});
    }
}

// Spreadsheets save CSV as UTF-16, some editors XML as UTF-16 or UTF-32: with the byte order
// mark that says so, the file reads to what it reads to as UTF-8, its declaration's encoding
// "utf-16" included; a mark written twice over is passed over too.
TEST(FehFileReader, ReadsUtf16AndUtf32ToTheSameFiguresAsUtf8) {
    std::string maun = dataFile("028115-maun-at-mansfield.xml");
    const std::size_t declared = maun.find("encoding=\"utf-8\"");
    ASSERT_NE(declared, std::string::npos);
    // A character outside the first plane, written as a surrogate pair in UTF-16.
    maun.insert(maun.find("<FEHDescriptors"), "<!-- Rain \xF0\x9F\x8C\xA7 at Mansfield -->");
    const std::string csv =
        "\"Dur\xC3\xA9"
        "e \xE2\x80\x94 h\",2,100\r\n1,10,30\r\n24,40,90\r\n";
    const struct {
        const char* name;
        std::size_t unit;
        bool bigEndian;
    } encodings[] = {
        {"utf-16", 2, false}, {"utf-16", 2, true}, {"utf-32", 4, false}, {"utf-32", 4, true}};
    for (const auto& e : encodings) {
        SCOPED_TRACE(std::string(e.name) + (e.bigEndian ? " BE" : " LE"));
        std::string xml = maun;
        xml.replace(declared, 16, std::string("encoding=\"") + e.name + "\"");
        expectSameFile(readFehFile(encoded(xml, e.unit, e.bigEndian), "maun.xml"),
                       readFehFile(maun, "maun.xml"));
        expectSameFile(readFehFile(encoded(csv, e.unit, e.bigEndian), "table.csv"),
                       readFehFile(csv, "table.csv"));
        EXPECT_EQ(readDepthTableCsv(encoded(csv, e.unit, e.bigEndian), "table.csv"),
                  readDepthTableCsv(csv, "table.csv"));
        expectSameFile(readFehXml(encoded(xml, e.unit, e.bigEndian), "maun.xml"),
                       readFehXml(maun, "maun.xml"));
    }
    const std::string mark = "\xEF\xBB\xBF";
    for (const std::string& twice :
         {mark + mark + csv, mark + mark + mark + maun, encoded(mark + csv, 2, false)}) {
        SCOPED_TRACE(twice.substr(0, 40));
        const bool isXml = twice.find("<?xml") != std::string::npos;
        expectSameFile(readFehFile(twice, "twice"), readFehFile(isXml ? maun : csv, "twice"));
    }
}

// The bound is on what was read from the disc: UTF-16 that grows past 4 MB as UTF-8 still
// reads, and a file past 4 MB is refused however few characters it holds.
TEST(FehFileReader, BoundsTheFileByItsOwnBytes) {
    std::string label;
    for (int i = 0; i < 1500000; ++i) label += "\xE2\x82\xAC";  // the euro sign: 2 bytes, or 3
    const std::string csv = label + ",2,100\n1,10,30\n24,40,90\n";
    const std::string utf16 = encoded(csv, 2, false);
    ASSERT_LT(utf16.size(), kMostFehFileBytes);
    ASSERT_GT(csv.size(), kMostFehFileBytes);
    expectTable(readFehFile(utf16, "wide.csv").feh13, {{2, 100}, {1, 24}, {{10, 30}, {40, 90}}});
    try {
        readFehFile(
            encoded(std::string(kMostFehFileBytes / 4, ' ') + csv.substr(label.size()), 4, true),
            "wide.csv");
        ADD_FAILURE() << "a file past 4 MB was read";
    } catch (const FehFileError& e) {
        EXPECT_STREQ(e.what(),
                     "wide.csv: the file is larger than 4 MB, far more than an FEH file holds");
    }
}

// Where the figures stand is taken as the file writes it and only then: a grid reference with
// its blanks run together, none for an attribute no grid reference looks like (markup, a page of
// text) and no area that is not one, which would only mislead where the record prints them.
TEST(FehFileReader, TakesTheGridReferenceAndAreaOnlyAsTheFileGivesThem) {
    const std::string parameters =
        "<c>-0.02</c><d1>0.3</d1><d2>0.4</d2><d3>0.25</d3><e>0.3</e><f>2.5</f>";
    const auto file = [&](const std::string& descriptors, const std::string& groupAttributes) {
        return "<FEHDescriptors>" + descriptors + "<CatchmentAverageDDFValues" + groupAttributes +
               ">" + parameters + "</CatchmentAverageDDFValues></FEHDescriptors>";
    };
    const struct {
        std::string contents;
        RainfallProvenance expected;
    } cases[] = {
        {file("<CatchmentDescriptors ngr=\" SH\t78600   58100 \"><area> 84.5 </area>"
              "</CatchmentDescriptors>",
              ""),
         {RainfallExtent::catchmentAverage, "SH 78600 58100", 84.5}},
        // The group's own grid reference before the catchment's.
        {file("<CatchmentDescriptors ngr=\"SK1\"><area>3</area></CatchmentDescriptors>",
              " ngr=\"SK2\""),
         {RainfallExtent::catchmentAverage, "SK2", 3}},
        {file("", ""), {RainfallExtent::catchmentAverage, "", std::nullopt}},
        {file("<CatchmentDescriptors ngr=\"&lt;b&gt;SK1\"><area>NaN</area></CatchmentDescriptors>",
              ""),
         {RainfallExtent::catchmentAverage, "", std::nullopt}},
        {file("<CatchmentDescriptors ngr=\"" + std::string(25, '1') +
                  "\"><area>-2</area><area>0</area></CatchmentDescriptors>",
              ""),
         {RainfallExtent::catchmentAverage, "", std::nullopt}},
        // An <area> elsewhere is not the catchment's.
        {file("<CatchmentDescriptors><x><area>5</area></x></CatchmentDescriptors><area>6</area>",
              ""),
         {RainfallExtent::catchmentAverage, "", std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contents);
        EXPECT_EQ(readFehFile(c.contents, "site.xml").catchmentFeh99Provenance, c.expected);
    }
}

TEST(FehFileReader, RefusesWhatIsNoFehFileNamingWhereAndWhy) {
    const std::string group =
        "<CatchmentAverageDDF2013Values>\n<ReturnPeriods>2, 100</ReturnPeriods>\n";
    const struct {
        std::string name, contents, message;
    } cases[] = {
        {"empty.xml", "\xEF\xBB\xBF \r\n", "empty.xml: the file is empty"},
        {"big.xml", std::string(kMostFehFileBytes + 1, ' '),
         "big.xml: the file is larger than 4 MB, far more than an FEH file holds"},
        {"page.xml", "<html><body/></html>",
         "page.xml: no FEH descriptors: the root element is <html>, not <FEHDescriptors> or "
         "<FEHCDROMExportedDescriptors>"},
        {"maun.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE x [<!ENTITY a \"b\">]>\n<FEHDescriptors/>",
         "maun.xml, line 2: a <!DOCTYPE> is not read: an FEH file has none"},
        {"maun.xml", "<FEHDescriptors>\n" + group + "<Depths duration=\"1\">10, 3\n",
         "maun.xml, line 4: the file ends inside <Depths>, opened on line 4"},
        {"maun.xml", "<FEHDescriptors>\n<PointDDFValues>\n<c_1_km>1</c_1_km>\n</PointDDFvalues>",
         "maun.xml, line 4: </PointDDFvalues> does not close <PointDDFValues>, opened on line 2"},
        {"maun.xml", "<FEHDescriptors>\n<c>1 &nbsp;</c></FEHDescriptors>",
         "maun.xml, line 2: '&nbsp;' is not one of XML's own entities (lt, gt, amp, quot, apos)"},
        {"maun.xml", "<FEHDescriptors>\n<c>AT&T</c></FEHDescriptors>",
         "maun.xml, line 2: an '&' that begins no reference: write &amp; for an ampersand"},
        {"maun.xml", "<FEHDescriptors/>\n<FEHDescriptors/>",
         "maun.xml, line 2: a second root element <FEHDescriptors>"},
        {"maun.xml", "<FEHDescriptors>\n<Depths duration=\"1\" duration=\"2\">",
         "maun.xml, line 2: in <Depths>: the attribute duration is given twice"},
        {"maun.xml", "<FEHDescriptors>\n<c>caf\xE9</c></FEHDescriptors>",
         "maun.xml, line 2: bytes that are no UTF-8 text: save the file as UTF-8"},
        {"maun.xml", "<FEHDescriptors><CatchmentDescriptors/></FEHDescriptors>",
         "maun.xml holds no DDF parameters and no depth table"},
        {"maun.xml", "<FEHDescriptors>\n" + group + "<Depths duration=\"1\">10, x</Depths>\n",
         "maun.xml, line 4, <Depths duration=\"1\">: 'x' is not a number"},
        {"maun.xml", "<FEHDescriptors>\n" + group + "<Depths duration=\"abc\">10, 30</Depths>\n",
         "maun.xml, line 4, <Depths duration=\"abc\">: the duration must be a number of hours"},
        {"maun.xml",
         "<FEHDescriptors>\n" + group +
             "<Depths duration=\"1\">10, 20, 30</Depths>\n</CatchmentAverageDDF2013Values>"
             "</FEHDescriptors>",
         "maun.xml, line 4, <Depths duration=\"1\">: 3 depths for 2 return periods"},
        {"maun.xml",
         "<FEHDescriptors>\n<CatchmentAverageDDFValues>\n<c>-0.02</c><d1>0.3</d1>\n<d2>NaN</d2>",
         "maun.xml, line 4, <d2>: 'NaN' is not a number"},
        {"maun.xml",
         "<FEHDescriptors>\n<CatchmentAverageDDFValues>\n<c>-0.02</c><d1>0.3</d1><d2>0.4</d2>"
         "<e>0.3</e><f>2.5</f>\n</CatchmentAverageDDFValues></FEHDescriptors>",
         "maun.xml, line 2, <CatchmentAverageDDFValues>: d3 is missing"},
        {"maun.xml", "<FEHDescriptors>\n<PointDDFValues>\n<c_1_km>1</c_1_km>\n<c_1_km>1</c_1_km>",
         "maun.xml, line 4, <c_1_km>: c_1_km is given twice; first on line 3"},
        {"table.csv", "hours,2,10,30,100\n1,10,20,30,40\n2,11,21,31,41,51\n",
         "table.csv, line 3: 5 depths for 4 return periods"},
        {"table.csv", "hours,2,100\n1,10,3O\n", "table.csv, line 2: '3O' is not a number"},
        {"table.csv", "hours;2;100\n1;10;30\n",
         "table.csv, line 1: no return periods: the first row holds a label and then the return "
         "periods in years, separated by commas"},
        // Figures far outside any table's are named short and refused as no rainfall.
        {"table.csv", "hours,1e-300,100\n1,10,30\n24,40,90\n",
         "table.csv: the return period 1E-300 is not above 1 year"},
        {"table.csv", "hours,2,1e6\n1,10,30\n24,40,90\n",
         "table.csv: the return period 1000000 years is not plausible: return periods above "
         "100000 years are refused"},
        {"table.csv", "hours,2,30\n1,10,20\n1e308,40,90\n",
         "table.csv: the duration 1E308 hours is not plausible: durations above 8760 hours (a "
         "year) are refused"},
        {"table.csv", "hours,2,30\n1,10,20\n6,1e308,90\n",
         "table.csv: the depth 1E308 mm for 6 hours at 2 years is not a plausible rainfall: "
         "depths above 30000 mm are refused"},
        {"maun.xml",
         "<FEHDescriptors>\n<CatchmentAverageDDF2022Values>\n<ReturnPeriods>2, 30</ReturnPeriods>"
         "\n<Depths duration=\"1\">10, 20</Depths>\n<Depths duration=\"6\">40, 1e308</Depths>\n"
         "</CatchmentAverageDDF2022Values></FEHDescriptors>",
         "maun.xml, <CatchmentAverageDDF2022Values>: the depth 1E308 mm for 6 hours at 30 years "
         "is not a plausible rainfall: depths above 30000 mm are refused"},
        // Bytes that are not the text their byte order mark says, and UTF-16 without one.
        {"site.xml", std::string("<\0?\0x\0m\0l\0", 10),
         "site.xml: the file looks like UTF-16 LE without a byte order mark: save it as UTF-8, "
         "or as UTF-16 LE with its byte order mark"},
        {"site.xml", std::string("\0\0\0<\0\0\0F", 8),
         "site.xml: the file looks like UTF-32 BE without a byte order mark: save it as UTF-8, "
         "or as UTF-32 BE with its byte order mark"},
        {"table.csv", std::string("\xFF\xFEh\0\n\0\n\0x", 9),
         "table.csv, line 3: the file ends inside a character (the byte order mark says UTF-16 "
         "LE)"},
        {"table.csv", std::string("\xFE\xFF\0h\0\n\xD8\x3D\0,", 10),
         "table.csv, line 2: a surrogate 0xD83D without its second half (the byte order mark "
         "says UTF-16 BE)"},
        {"table.csv", std::string("\xFF\xFE\x00\xDC", 4),
         "table.csv, line 1: a surrogate 0xDC00 without its first half (the byte order mark says "
         "UTF-16 LE)"},
        {"table.csv", std::string("\0\0\xFE\xFF\0\0\0h\0\x11\0\0", 12),
         "table.csv, line 1: 0x110000 is no character (the byte order mark says UTF-32 BE)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contents.substr(0, 200));
        try {
            readFehFile(c.contents, c.name);
            ADD_FAILURE() << "not refused";
        } catch (const FehFileError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    // Why no rainfall gives a table is the engine's to say; the reader names the file.
    try {
        readFehFile("hours,2,100\n1,30,10\n", "table.csv");
        ADD_FAILURE() << "a falling table was not refused";
    } catch (const FehFileError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("table.csv: ", 0), 0u) << e.what();
    }
}

}  // namespace
}  // namespace varnholt
