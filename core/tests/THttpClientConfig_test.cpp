/*
 * Checks the defaults of the HTTP client configuration and what the two Configura functions make
 * of it. Headers are matched by name without regard to case, and setting a known one replaces its
 * value in place.
 */
#include "THttpClientConfig.h"

#include <gtest/gtest.h>

namespace {

TEST(THttpClientConfig, ConfiguraHttpNetClientAplicaOPadraoDoPrograma)
{
    THttpClientConfig cfg;
    // Set first and in lower case, so the program's own Connection value has to overwrite entry 0
    // instead of adding a third header.
    cfg.SetCustomHeader("connection", "close");
    cfg.SetCustomHeader("X-Empresa", "1");
    THttpClientConfig::ConfiguraHttpNetClient(cfg);

    EXPECT_EQ(cfg.AcceptEncoding(), "gzip, deflate");
    EXPECT_FALSE(cfg.HandleCookies());
    EXPECT_TRUE(cfg.HandleRedirects());
    EXPECT_TRUE(cfg.VerificarCertificadoServidor());
    // One Connection header, the program's value, in its first place.
    ASSERT_EQ(cfg.CustomHeaders().size(), 2);
    EXPECT_EQ(cfg.CustomHeaders()[0].second, "Keep-Alive");
    EXPECT_EQ(cfg.CustomHeader("CONNECTION"), "Keep-Alive");
    EXPECT_EQ(cfg.CustomHeader("x-empresa"), "1");
    EXPECT_EQ(cfg.CustomHeader("ausente"), "");

    // Applying it twice changes nothing more.
    THttpClientConfig::ConfiguraHttpNetClient(cfg);
    EXPECT_EQ(cfg.CustomHeaders().size(), 2);
}

TEST(THttpClientConfig, PadroesETlsSempreVerificado)
{
    THttpClientConfig cfg;
    EXPECT_EQ(cfg.ConnectionTimeout(), 60000);
    EXPECT_EQ(cfg.ResponseTimeout(), 60000);
    EXPECT_FALSE(cfg.UsaProxy());
    EXPECT_TRUE(cfg.HandleCookies());
    EXPECT_FALSE(cfg.HandleRedirects());

    THttpClientConfig::ConfiguraHttpClient(cfg);
    EXPECT_TRUE(cfg.VerificarCertificadoServidor());

    // The blanks around the host are trimmed before it is stored.
    cfg.SetProxy(" proxy.local ", 3128, "u", "s");
    EXPECT_TRUE(cfg.UsaProxy());
    EXPECT_EQ(cfg.ProxyHost(), "proxy.local");
    EXPECT_EQ(cfg.ProxyPorta(), 3128);
    // An empty host is what switches the proxy off again.
    cfg.SetProxy("", 0);
    EXPECT_FALSE(cfg.UsaProxy());
}

} // namespace
