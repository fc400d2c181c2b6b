// Whole documents with every ICMS regime (CST and CSOSN), the IPI, II, PIS and COFINS variants,
// the kinds of transport and of payment, judged by the official layout 4.00 schema. The
// signature is a placeholder of the right shape: the schema asks for one, not for a valid one.
#include "NFeW_Documentos.h"
#include "NFeW_Grupos.h"

namespace {

using NFeW::CasoDocumento;

class NFeWSchemaTributos : public NFeW::Grupos, public testing::WithParamInterface<CasoDocumento> {};

TEST_P(NFeWSchemaTributos, ValidaNoSchema400)
{
    TNFe N;
    NFeW::PreencherAmostra(N, GetParam().modelo);
    GetParam().preparar(N);
    NFeW::AssinaturaFicticia(N);
    const QString xml = Gerar(N);
    EXPECT_EQ(NFeW::ErrosDeSchema(xml.toUtf8()).toStdString(), "") << Grupo(xml, QStringLiteral("imposto")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Documentos, NFeWSchemaTributos, testing::ValuesIn(NFeW::kDocumentos),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
