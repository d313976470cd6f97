// A real GenICam consumer reads the XML that each port of each applet exports
// through Fg_getParameterInfoXML, and finds every exported feature of the
// port's Fg_getParameterInfo tree in it: the text formats' consumer check on
// running instances.
#include "genicam_consumer_test.cpp"  // NOLINT: reuses its Consumer and walk()

#include "DualAreaAppletTest.h"

namespace dual_area_test {
namespace {

// The consumer check of the text formats, fed the instance's own XML and tree.
void checkInstanceDocument(const std::string& xml, const ParameterInfoNode* root,
                           const std::string& fileName) {
    px5::testing::ScratchDir dir("genicam_instance_" + fileName);
    const std::string file = dir.file(fileName.c_str());
    // A consumer of an empty tree, then given the instance's document.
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
    for (const ParameterInfoNode* top = root; top != nullptr; top = top->next) {
        walk(consumer, top, nullptr, categories, features);
    }
    EXPECT_GT(features, 100);
    std::set<std::string> rootExpected;
    for (const auto& [name, members] : categories) {
        rootExpected.insert(name);
        EXPECT_EQ(categoryFeatures(consumer, name), members) << name;
    }
    EXPECT_EQ(categoryFeatures(consumer, "Root"), rootExpected);
}

class InstanceGenICam : public DualAreaAppletTest {};

TEST_P(InstanceGenICam, EveryPortLoadsWithEveryExportedFeature) {
    setEnv("ORVA_ENABLE_DRA", "yes");  // the register section stays out of the XML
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

DUAL_AREA_APPLETS(InstanceGenICam);

}  // namespace
}  // namespace dual_area_test
