/*
 * Checks how parseXmlDocument resolves namespaces, shares strings and enforces its size limits.
 * The namespace rows flatten the parsed tree into one line through describe() and compare it with
 * an expected string, while the refusal rows need an XmlSyntaxError. The sharing check looks at
 * string storage rather than content. The limit rows build their input with attributes() and
 * nested(), often in pairs that sit at a limit and one past it.
 */
#include "core/xml/xml_document.h"

#include <QTest>

using namespace ventora;
using namespace Qt::StringLiterals;

namespace {

const QString xmlNs = u"http://www.w3.org/XML/1998/namespace"_s;

QString qualified(const QString &prefix, const QString &localName)
{
    return prefix.isEmpty() ? localName : prefix + u':' + localName;
}

// Every element in document order as "name{uri} @attribute{uri}=value ... ns(prefix=uri) ...".
QString describe(const XmlDocument &document)
{
    QStringList lines;
    // An explicit stack walks the tree, so a deep document costs heap memory and not call stack.
    // The pointers stay valid because the document is const and outlives the walk.
    std::vector<const XmlNode *> pending;
    // Pushed last to first, since the stack gives back the latest entry: for children x, y the
    // pushes are y, x and x comes out first, which is document order. The same holds for the
    // children pushed at the end of the loop.
    for (auto it = document.children.rbegin(); it != document.children.rend(); ++it) {
        pending.push_back(&*it);
    }
    while (!pending.empty()) {
        const XmlNode &node = *pending.back();
        pending.pop_back();
        if (!node.isElement()) {
            continue;
        }
        QString line = qualified(node.prefix, node.localName) + u'{' + node.namespaceUri + u'}';
        for (const XmlAttribute &attribute : node.attributes) {
            line += u" @"_s + qualified(attribute.prefix, attribute.localName) + u'{' +
                    attribute.namespaceUri + u"}="_s + attribute.value;
        }
        for (const XmlNamespaceDeclaration &declaration : node.namespaceDeclarations) {
            line += u" ns("_s + declaration.prefix + u'=' + declaration.namespaceUri + u')';
        }
        lines.append(line);
        for (auto it = node.children.rbegin(); it != node.children.rend(); ++it) {
            pending.push_back(&*it);
        }
    }
    return lines.join(u" | "_s);
}

// `count` attributes a0="", a1="", … (or declarations xmlns:a0="urn:0", …).
QString attributes(int count, bool declarations = false)
{
    QString text;
    for (int index = 0; index < count; ++index) {
        const QString number = QString::number(index);
        // Each piece starts with a space, so the result can follow a tag name directly:
        // attributes(2) gives a0="" a1="" after that space. The numbers keep names and URIs
        // distinct, so a refusal comes from the count and not from a duplicate.
        text += declarations ? u" xmlns:a"_s + number + u"=\"urn:"_s + number + u'"'
                             : u" a"_s + number + u"=\"\""_s;
    }
    return text;
}

QString nested(int depth)
{
    return u"<a>"_s.repeated(depth) + u"</a>"_s.repeated(depth);
}

} // namespace

class TestXmlDocument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resolvesNamespaces_data();
    void resolvesNamespaces();
    void refusesMalformedNamespaces_data();
    void refusesMalformedNamespaces();
    void storesEachNameAndUriOnce();
    void readsWithinItsLimits_data();
    void readsWithinItsLimits();
};

void TestXmlDocument::resolvesNamespaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("elements");

    QTest::newRow("default namespace declared and undeclared")
        << u"<a xmlns='urn:x'><b xmlns=''/></a>"_s << u"a{urn:x} ns(=urn:x) | b{} ns(=)"_s;
    QTest::newRow("unprefixed attribute outside the default namespace")
        << u"<a xmlns='urn:d' b='1'/>"_s << u"a{urn:d} @b{}=1 ns(=urn:d)"_s;
    // xml is bound to its namespace from the start. A single arg() call fills both %1 places, as
    // it replaces each occurrence of the lowest-numbered marker.
    QTest::newRow("xml prefix bound without a declaration")
        << u"<xml:a xml:lang='pt'/>"_s << u"xml:a{%1} @xml:lang{%1}=pt"_s.arg(xmlNs);
    QTest::newRow("xml prefix declared as it must be")
        << u"<a xmlns:xml='%1' xml:lang='x'/>"_s.arg(xmlNs) << u"a{} @xml:lang{%1}=x ns(xml=%1)"_s.arg(xmlNs);
    // The prefix is used before its declaration is reached, so names on a tag can be resolved only
    // after the whole attribute list has been read.
    QTest::newRow("declared after its use on the same tag")
        << u"<p:a p:b='1' xmlns:p='urn:p'/>"_s << u"p:a{urn:p} @p:b{urn:p}=1 ns(p=urn:p)"_s;
    // The inner binding must end with the element b: p:c resolves to urn:2, but the later sibling
    // p:d gets urn:1 again.
    QTest::newRow("prefix shadowed below, restored after")
        << u"<a xmlns:p='urn:1'><b xmlns:p='urn:2' p:c='1'/><p:d/></a>"_s
        << u"a{} ns(p=urn:1) | b{} @p:c{urn:2}=1 ns(p=urn:2) | p:d{urn:1}"_s;
    QTest::newRow("attribute named xmlns under a prefix")
        << u"<a xmlns:p='urn:p' p:xmlns='1'/>"_s << u"a{} @p:xmlns{urn:p}=1 ns(p=urn:p)"_s;
    QTest::newRow("declaration with references and spaces")
        << u"<p:a xmlns:p=' urn:&amp;x '/>"_s << u"p:a{ urn:&x } ns(p= urn:&x )"_s;
    QTest::newRow("one URI under two prefixes, other local names")
        << u"<a xmlns:p='urn:x' xmlns:q='urn:x' p:b='1' q:c='2'/>"_s
        << u"a{} @p:b{urn:x}=1 @q:c{urn:x}=2 ns(p=urn:x) ns(q=urn:x)"_s;
    QTest::newRow("one local name in two namespaces")
        << u"<a xmlns:p='urn:x' xmlns:q='urn:y' p:b='1' q:b='2' b='3'/>"_s
        << u"a{} @p:b{urn:x}=1 @q:b{urn:y}=2 @b{}=3 ns(p=urn:x) ns(q=urn:y)"_s;
}

void TestXmlDocument::resolvesNamespaces()
{
    QFETCH(QString, text);
    QFETCH(QString, elements);

    QCOMPARE(describe(parseXmlDocument(text)), elements);
}

void TestXmlDocument::refusesMalformedNamespaces_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("element prefix never declared") << u"<p:a/>"_s;
    QTest::newRow("attribute prefix never declared") << u"<a p:b='1'/>"_s;
    QTest::newRow("prefix used outside its scope") << u"<a><b xmlns:p='urn:p'/><p:c/></a>"_s;
    QTest::newRow("xmlns as an element prefix") << u"<xmlns:a/>"_s;
    QTest::newRow("prefix bound to nothing") << u"<a xmlns:p=''/>"_s;
    QTest::newRow("xml prefix bound elsewhere") << u"<a xmlns:xml='urn:x'/>"_s;
    QTest::newRow("xml namespace under another prefix") << u"<a xmlns:p='%1'/>"_s.arg(xmlNs);
    QTest::newRow("xmlns prefix declared") << u"<a xmlns:xmlns='urn:x'/>"_s;
    QTest::newRow("xmlns namespace under a prefix") << u"<a xmlns:p='http://www.w3.org/2000/xmlns/'/>"_s;
    QTest::newRow("xmlns namespace as the default") << u"<a xmlns='http://www.w3.org/2000/xmlns/'/>"_s;
    QTest::newRow("xml namespace as the default") << u"<a xmlns='%1'/>"_s.arg(xmlNs);
    // The written names p:b and q:b differ, but both expand to b in urn:x. Duplicates therefore
    // have to be looked for after prefixes are resolved.
    QTest::newRow("one expanded name twice through two prefixes")
        << u"<a xmlns:p='urn:x' xmlns:q='urn:x' p:b='1' q:b='2'/>"_s;
    QTest::newRow("one attribute twice") << u"<a b='1' b='2'/>"_s;
    QTest::newRow("one prefix declared twice on a tag") << u"<a xmlns:p='urn:x' xmlns:p='urn:y'/>"_s;
    // End tags are matched by the name as written: p:a and q:a expand to the same name and are
    // still a mismatch.
    QTest::newRow("end tag through another prefix of the same URI")
        << u"<p:a xmlns:p='urn:p' xmlns:q='urn:p'></q:a>"_s;
}

void TestXmlDocument::refusesMalformedNamespaces()
{
    QFETCH(QString, text);

    QVERIFY_THROWS_EXCEPTION(XmlSyntaxError, parseXmlDocument(text));
}

void TestXmlDocument::storesEachNameAndUriOnce()
{
    // One long URI declared once, as the default and under a prefix, and inherited by many
    // elements and attributes: each must share the declaration's copy, not hold its own.
    const QString uri = u"urn:"_s + QString(20'000, u'u');
    // The one arg() call puts the URI in both declarations. With separate copies, 1,000 elements
    // and 1,000 attributes would hold 2,000 strings of 20,004 UTF-16 units, roughly 80 MB.
    const QString text =
        u"<r xmlns='%1' xmlns:p='%1'>"_s.arg(uri) + u"<e p:a='1'/>"_s.repeated(1'000) + u"</r>"_s;
    const XmlDocument document = parseXmlDocument(text);
    const XmlNode &root = document.children.front();
    const QString &declared = root.namespaceDeclarations.front().namespaceUri;
    QCOMPARE(root.namespaceUri, uri);
    // isSharedWith compares the underlying buffer, so it fails for an equal string held
    // separately, which QCOMPARE would let through.
    QVERIFY(root.namespaceUri.isSharedWith(declared));
    QVERIFY(root.namespaceDeclarations.back().namespaceUri.isSharedWith(declared));
    const XmlNode &first = root.children.front();
    QCOMPARE(root.children.size(), 1'000u);
    for (const XmlNode &element : root.children) {
        QVERIFY(element.namespaceUri.isSharedWith(declared));
        QVERIFY(element.localName.isSharedWith(first.localName));
        QCOMPARE(element.attributes.size(), 1u);
        QVERIFY(element.attributes.front().namespaceUri.isSharedWith(declared));
        QVERIFY(element.attributes.front().localName.isSharedWith(first.attributes.front().localName));
        QVERIFY(element.attributes.front().prefix.isSharedWith(root.namespaceDeclarations.back().prefix));
    }
}

void TestXmlDocument::readsWithinItsLimits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("256 attributes") << u"<a%1/>"_s.arg(attributes(256)) << true;
    QTest::newRow("257 attributes") << u"<a%1/>"_s.arg(attributes(257)) << false;
    QTest::newRow("257 attributes on an inner element")
        << u"<r><a/><a%1>x</a></r>"_s.arg(attributes(257)) << false;
    QTest::newRow("60,000 attributes") << u"<a%1/>"_s.arg(attributes(60'000)) << false;
    QTest::newRow("64 namespace declarations") << u"<a%1/>"_s.arg(attributes(64, true)) << true;
    QTest::newRow("65 namespace declarations") << u"<a%1/>"_s.arg(attributes(65, true)) << false;
    // The default declaration counts like a prefixed one: 1 + 64 = 65.
    QTest::newRow("65 declarations, one of them the default")
        << u"<a xmlns='urn:d'%1/>"_s.arg(attributes(64, true)) << false;
    QTest::newRow("50,000 namespace declarations") << u"<a%1/>"_s.arg(attributes(50'000, true)) << false;
    // The two limits are separate, so one tag may carry 64 + 256 = 320 entries.
    QTest::newRow("declarations apart from attributes")
        << u"<a%1%2/>"_s.arg(attributes(64, true), attributes(256)) << true;
    QTest::newRow("nested 256 deep") << nested(256) << true;
    QTest::newRow("nested 257 deep") << nested(257) << false;
    QTest::newRow("nested 145,000 deep") << nested(145'000) << false;
    // The root adds one level, so each branch reaches 1 + 255 = 256. The second branch passes only
    // if the depth count falls again as elements close.
    QTest::newRow("256 deep, twice in a row") << u"<r>"_s + nested(255) + nested(255) + u"</r>"_s << true;
    QTest::newRow("30,000 nodes") << u"<r>"_s + u"<a/>"_s.repeated(29'999) + u"</r>"_s << true;
    QTest::newRow("30,001 nodes") << u"<r>"_s + u"<a/>"_s.repeated(30'000) + u"</r>"_s << false;
    // Nodes of other kinds count towards the total: the root, comment and instruction make 3, then
    // 14,998 pairs of element and text make 29,996, and the last element brings it to 30,000.
    QTest::newRow("30,000 nodes with text, a comment and an instruction")
        << u"<r><!--c--><?pi?>"_s + u"<a/>x"_s.repeated(14'998) + u"<a/></r>"_s << true;
    // Attributes and declarations count as nodes too: the root with its declaration and c makes 3,
    // and 14,999 elements with one attribute each add 29,998, which is 30,001. The next row drops
    // c and lands on 30,000.
    QTest::newRow("30,001 nodes with attributes and declarations")
        << u"<r xmlns:p='urn:p' c=''>"_s + u"<a p:b=''/>"_s.repeated(14'999) + u"</r>"_s << false;
    QTest::newRow("30,000 nodes with attributes and declarations")
        << u"<r xmlns:p='urn:p'>"_s + u"<a p:b=''/>"_s.repeated(14'999) + u"</r>"_s << true;
    // Only real start tags count: markup inside comments, CDATA, instructions and
    // attribute values is text.
    const QString crowded = u"<b%1/>"_s.arg(attributes(300));
    QTest::newRow("crowded tag in a comment") << u"<a><!--%1--></a>"_s.arg(crowded) << true;
    QTest::newRow("crowded tag in CDATA") << u"<a><![CDATA[%1]]></a>"_s.arg(crowded) << true;
    QTest::newRow("crowded tag in an instruction") << u"<a><?pi %1?></a>"_s.arg(crowded) << true;
    // The double quotes become single ones here, as they would otherwise end the surrounding value
    // at the first attribute.
    QTest::newRow("attributes inside a double-quoted value")
        << u"<a v=\"%1\"/>"_s.arg(attributes(300).replace(u'"', u'\'')) << true;
    QTest::newRow("attributes inside a single-quoted value") << u"<a v='%1'/>"_s.arg(attributes(300)) << true;
}

void TestXmlDocument::readsWithinItsLimits()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);

    if (accepted) {
        QVERIFY(!parseXmlDocument(text).children.empty());
    } else {
        QVERIFY_THROWS_EXCEPTION(XmlSyntaxError, parseXmlDocument(text));
    }
}

// The guiless main creates a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestXmlDocument)
#include "tst_xml_document.moc"
