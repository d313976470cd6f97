// The consumer check of the text formats on a running instance: the XML a port
// exports through Fg_getParameterInfoXML is read by a real GenICam consumer,
// which must find every exported feature of the port's Fg_getParameterInfo
// tree in it, under the same categories; xmllint checks that the document is
// well formed. Included by the applet families' GenICam tests.
#pragma once

#include "genicam_consumer_test.cpp"  // NOLINT: reuses its Consumer and walk()

namespace {

// At least `minimumFeatures` exported features must be found.
void checkInstanceDocument(const std::string& xml, const ParameterInfoNode* root,
                           const std::string& fileName, int minimumFeatures) {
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
    EXPECT_GT(checkConsumerAgainstTree(consumer, root, file), minimumFeatures);
}

// Every port of a started instance (px5sim::host::AppletInstance) of
// `applet`: its XML names the applet as the model and passes
// checkInstanceDocument against the port's tree.
template <typename Instance>
void checkInstancePorts(Instance& instance, const std::string& applet, int32_t ports,
                        int minimumFeatures) {
    for (int32_t port = 0; port < ports; ++port) {
        int32_t rc = -1;
        const std::string xml = instance.xml(port, &rc);
        ASSERT_EQ(rc, 0);
        EXPECT_NE(xml.find("ModelName=\"" + applet + "\""), std::string::npos);
        checkInstanceDocument(xml, instance.parameterInfo(port),
                              applet + "_" + std::to_string(port) + ".xml", minimumFeatures);
    }
}

}  // namespace
