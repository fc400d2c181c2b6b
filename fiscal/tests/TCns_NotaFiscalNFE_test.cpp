// The query over the stored XML rows: its type filters and the captions it shows.
#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "TAbsMemDataSet.h"
#include "TCns_NotaFiscalNFE.h"
#include "TField.h"

namespace {

// ID is always kind plus 1 for invoice 7, so ID 6 holds kind 5. Expected values across the tests
// lean on that offset.
class ConsultaXML : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // One row of every kind for invoice 7, the correction letter 3 on kind 5, and a row of another invoice.
        for (int t = 0; t <= 25; ++t)
            Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO, AMBIENTE, FK_NOTA_FISCAL_CORRECAO) "
                                    "values (%1, 7, %2, %3, %4)")
                         .arg(t + 1)
                         .arg(t)
                         .arg(t % 2)
                         .arg(t == 5 ? QStringLiteral("3") : QStringLiteral("null")));
        // Kind 0 again, but for invoice 8: if the invoice filter were lost, an extra 0 would show
        // at the end of the listed kinds.
        Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO) values (100, 8, 0)"));
        // XML_TIPO and AMBIENTE stay null here, which is what the empty-caption checks read.
        Executar(QStringLiteral("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL) values (101, 9)"));
    }
    std::unique_ptr<TCns_NotaFiscalNFE> Nova()
    {
        return std::unique_ptr<TCns_NotaFiscalNFE>(TBase::Create<TCns_NotaFiscalNFE>(nullptr, FBase.get()));
    }
    // The XML_TIPO of the rows, in order.
    static std::vector<int> Tipos(TCns_NotaFiscalNFE &c)
    {
        std::vector<int> r;
        // Walks the whole set and leaves the cursor at its end. Rows are taken as the query
        // delivers them, so comparing the vectors also checks the order by ID.
        for (c.DtSet()->First(); !c.DtSet()->Eof(); c.DtSet()->Next())
            r.push_back(c.DtSet()->FieldByName(QStringLiteral("XML_TIPO"))->AsInteger());
        return r;
    }
};

struct CasoFiltro {
    const char *nome;
    // Runs after the invoice is set and before the query opens, so it can add filters or override
    // what the test prepared.
    std::function<void(TCns_NotaFiscalNFE &)> ajustar;
    std::vector<int> tipos;
};

// Its range 0 to 25 has to match the loop in SetUp; a kind added to only one of them breaks the
// expected lists.
std::vector<int> TodosMenos(std::initializer_list<int> pFora)
{
    std::vector<int> r;
    for (int t = 0; t <= 25; ++t)
        if (std::find(pFora.begin(), pFora.end(), t) == pFora.end())
            r.push_back(t);
    return r;
}

// Kind 5 stays hidden until SetCartaCorrecao asks for it, and then the correction must match too:
// 3 finds the row, 4 finds none. With the type filters disabled, SetCancelada no longer narrows
// anything. SetId(3) yields kind 2 because of the ID offset.
const CasoFiltro kFiltros[] = {
    {"sem_filtro_todos_menos_carta", [](TCns_NotaFiscalNFE &) {}, TodosMenos({5})},
    {"desativa_filtros_tipo_lista_todos", [](TCns_NotaFiscalNFE &c) { c.SetDesativaFiltrosTipo(true); c.SetCancelada(true); },
     TodosMenos({})},
    {"cancelada", [](TCns_NotaFiscalNFE &c) { c.SetCancelada(true); }, {1}},
    {"nao_cancelada", [](TCns_NotaFiscalNFE &c) { c.SetNaoCancelada(true); }, TodosMenos({1, 5})},
    {"cancelada_e_nao_cancelada_nada", [](TCns_NotaFiscalNFE &c) { c.SetCancelada(true); c.SetNaoCancelada(true); }, {}},
    {"carta_da_correcao", [](TCns_NotaFiscalNFE &c) { c.SetCartaCorrecao(true); c.SetNotaFiscalCorrecaoId(3); }, {5}},
    {"carta_de_outra_correcao", [](TCns_NotaFiscalNFE &c) { c.SetCartaCorrecao(true); c.SetNotaFiscalCorrecaoId(4); }, {}},
    {"por_id", [](TCns_NotaFiscalNFE &c) { c.SetId(3); }, {2}},
};

class ConsultaXMLFiltro : public ConsultaXML, public testing::WithParamInterface<CasoFiltro> {};

TEST_P(ConsultaXMLFiltro, ListaOsTiposEsperados)
{
    auto c = Nova();
    c->SetNotaFiscalId(7);
    GetParam().ajustar(*c);
    c->Abrir();
    EXPECT_EQ(Tipos(*c), GetParam().tipos);
    c->Fechar();
}

INSTANTIATE_TEST_SUITE_P(Casos, ConsultaXMLFiltro, testing::ValuesIn(kFiltros),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ConsultaXML, TextoDoSQLEOrdemPorID)
{
    auto c = Nova();
    // No invoice was set, so the where clause holds just the default exclusion of kind 5. Lines
    // are parted by a lone \r, and the comparison is exact.
    EXPECT_EQ(c->RetornaSQL().toStdString(), std::string("select\r NtNfe.*\rfrom NOTA_FISCAL_NFE NtNfe\r"
                                                          "where (NtNfe.XML_TIPO <> 5)\rorder by NtNfe.ID"));
    c->SetNotaFiscalId(7);
    c->SetCancelada(true);
    c->LimpaFiltro();
    EXPECT_EQ(c->NotaFiscalId(), 0);
    EXPECT_FALSE(c->Cancelada());
}

TEST_F(ConsultaXML, LegendasDoTipoEDoAmbienteENuloVazio)
{
    auto c = Nova();
    // Needed for ID 6, whose kind 5 is hidden by default, and for ID 101, since a null kind fails
    // the SQL test <> 5.
    c->SetDesativaFiltrosTipo(true);
    c->Abrir();
    TAbsMemDataSet *d = c->DtSet();
    // Locate moves the shared cursor and the caption is then read from the current row; the
    // expectation catches an ID that was not found.
    const auto lTexto = [&](int pID, const char *pCampo) {
        EXPECT_TRUE(d->Locate(QStringLiteral("ID"), Variant(pID)));
        return d->FieldByName(QLatin1String(pCampo))->DisplayText();
    };
    EXPECT_EQ(lTexto(1, "XML_TIPO"), QStringLiteral("Emissão Própria - Normal"));
    EXPECT_EQ(lTexto(6, "XML_TIPO"), QStringLiteral("Emissão Própria - XML Carta Correção"));
    EXPECT_EQ(lTexto(15, "XML_TIPO"), QStringLiteral("Emissão Própria - NFC-e"));
    EXPECT_EQ(lTexto(25, "XML_TIPO"), QStringLiteral("Emissão Própria - XML Comprovante de Entrega"));
    EXPECT_EQ(lTexto(26, "XML_TIPO"), QStringLiteral("Emissão Própria - XML Comprovante de Entrega - Cancelamento"));
    EXPECT_EQ(lTexto(1, "AMBIENTE"), QStringLiteral("Produção"));
    EXPECT_EQ(lTexto(2, "AMBIENTE"), QStringLiteral("Homologação"));
    EXPECT_EQ(lTexto(101, "XML_TIPO"), QString());
    EXPECT_EQ(lTexto(101, "AMBIENTE"), QString());
    // 26 rows of invoice 7 plus IDs 100 and 101, as no invoice filter is set.
    EXPECT_EQ(c->QuantidadeRegistros(), 28);
    c->Fechar();
}

}  // namespace
