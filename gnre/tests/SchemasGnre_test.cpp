#include <gtest/gtest.h>

#include <QDir>

#include "BaseGnre.h"
#include "gnre/TExp_GNREOnlineWebService.h"

// The driver asks for the schema files of the layout in use, in the folder the installation
// names: a folder holding only the 2.00 files serves layout 2.00, the 1.00 folder does not.

namespace {

// A schema that takes any message of the three services: the folder's files are what counts here.
const char kSchemaAberto[] =
    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"http://www.gnre.pe.gov.br\" "
    "elementFormDefault=\"qualified\">"
    "<xs:element name=\"TLote_GNRE\"><xs:complexType><xs:sequence><xs:any processContents=\"skip\" minOccurs=\"0\" "
    "maxOccurs=\"unbounded\"/></xs:sequence><xs:anyAttribute processContents=\"skip\"/></xs:complexType></xs:element>"
    "</xs:schema>";

class SchemasGnre : public BaseGnre {};

}  // namespace

TEST_F(SchemasGnre, PastaSo200ServeOLayout200)
{
    for (const char *n : {"consulta_config_uf_v2.00.xsd", "lote_gnre_v2.00.xsd", "lote_gnre_consulta_v2.00.xsd"})
        Escrever(QStringLiteral("xsd2/") + QLatin1String(n), kSchemaAberto);
    TInstalacaoSefaz::Atual().PathSchemasGNRE = Pasta(QStringLiteral("xsd2/"));
    GSysCfg()->Empresa(1)->Fiscal()->NFe()->GNRELayout = GnreLayout_200;
    FRespostaEscolha = {1, 0, 0};
    EXPECT_EQ(Mensagem([] { TExp_GNREOnlineWebService().GerarGNRE(100, GnreExp_Normal); }), QStringLiteral("<sem erro>"));
    ASSERT_EQ(FFake->Lotes().size(), 1);
    EXPECT_TRUE(FFake->Lotes().first().contains("<TDadosGNRE versao=\"2.00\">"));
}

TEST_F(SchemasGnre, PastaDo100NaoServeOLayout200)
{
    GSysCfg()->Empresa(1)->Fiscal()->NFe()->GNRELayout = GnreLayout_200;
    EXPECT_EQ(Mensagem([] { TExp_GNREOnlineWebService().GerarGNRE(100, GnreExp_Normal); }),
              QStringLiteral("Arquivo XSD de validação não encontrado! - " ZELNAR_SHARED_DIR
                             "/schemas/gnre/v1.00/consulta_config_uf_v2.00.xsd"));
    EXPECT_TRUE(FFake->Lotes().isEmpty());
}
