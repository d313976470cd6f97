// A real GenICam consumer reads the XML that each port of each applet exports
// through Fg_getParameterInfoXML and finds every exported feature of the
// port's tree in it; xmllint checks that the document is well formed.
#include "genicam_consumer_test.cpp"  // NOLINT: reuses its Consumer and walk()

#include "DualLineAppletTest.h"

namespace dual_line_test {
namespace {

void checkInstanceDocument(const std::string& xml, const ParameterInfoNode* root,
                           const std::string& fileName) {
    px5::testing::ScratchDir dir("genicam_instance_" + fileName);
    const std::string file = dir.file(fileName.c_str());
    ParameterInfoTree empty(1);
    Consumer consumer(empty, 0, file);
    g_object_unref(consumer.gc);
    consumer.xml = xml;
    px5::testing::writeFile(file, xml);
    consumer.gc = arv_gc_new(nullptr, consumer.xml.data(), consumer.xml.size());
    ASSERT_NE(consumer.gc, nullptr);
#ifdef PX5_XMLLINT
    EXPECT_EQ(std::system((std::string(PX5_XMLLINT) + " --noout '" + file + "'").c_str()), 0);
#endif
    CategoryFeatures categories;
    int features = 0;
    for (const ParameterInfoNode* top = root; top != nullptr; top = top->next)
        walk(consumer, top, nullptr, categories, features);
    EXPECT_GT(features, 150);
    std::set<std::string> rootExpected;
    for (const auto& [name, members] : categories) {
        rootExpected.insert(name);
        EXPECT_EQ(categoryFeatures(consumer, name), members) << name;
    }
    EXPECT_EQ(categoryFeatures(consumer, "Root"), rootExpected);
}

class InstanceGenICam : public DualLineAppletTest {};

TEST_P(InstanceGenICam, EveryPortLoadsWithEveryExportedFeature) {
    auto& a = start();
    for (int32_t port : {0, 1}) {
        int32_t rc = -1;
        const std::string xml = a.xml(port, &rc);
        ASSERT_EQ(rc, 0);
        EXPECT_NE(xml.find("ModelName=\"" + applet() + "\""), std::string::npos);
        checkInstanceDocument(xml, a.parameterInfo(port),
                              applet() + "_" + std::to_string(port) + ".xml");
    }
}

DUAL_LINE_APPLETS(InstanceGenICam);

}  // namespace
}  // namespace dual_line_test
