/*
 * Checks how a company's settings are read from database rows into a tree of branches. Each test
 * writes its rows and commits them, calls Carregar to rebuild the tree, then reaches the company
 * by its ID and compares the branch's fields. Rows written after Carregar would not be a
 * dependable part of the result, so the set-up comes first. Load problems gather in FErros, which
 * most of the broader tests require to be empty. The fixture also provides the credentials key, in
 * the environment of the process, that protected values are written and read with.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "SysCfgBase.h"
#include "config/TSysCfgSegredo.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "enums/TImpressaoModeloEncomendaTipo.h"
#include "enums/TImpressaoModeloVenda.h"
#include "enums/TImpressaoProcessoVendaSeparacaoTipo.h"
#include "enums/TSimNao.h"
#include "enums/TTipoControleProcessoVenda.h"
#include "enums/TTravaVendaEstoque.h"

// A company branch read from a new database: company 1 of the schema plus the
// rows each test writes.
namespace {

class EmpresaTeste : public SysCfgBase {
protected:
    void SetUp() override
    {
        SysCfgBase::SetUp();
        // Proteger and the later reading both run in this process and need the same key, so it is
        // set before any test body.
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-teste-das-credenciais-0123");
    }
    void TearDown() override
    {
        // Environment variables outlive the fixture, and one test replaces this key with another;
        // removing it here keeps either value from reaching the tests that follow.
        qunsetenv("ZELNAR_CHAVE_CREDENCIAIS");
        SysCfgBase::TearDown();
    }
    // A company with its fiscal row; with pImpresso, its settings row too.
    void NovaEmpresa(int pId, bool pImpresso = true)
    {
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (%1, 'EMPRESA %1', 'S')")
                     .arg(pId));
        // The fiscal row takes the company's number as its own ID too; arg replaces each %1 in the
        // text with the same value. A pId already used in either table fails on the duplicate key.
        Executar(QStringLiteral("insert into CADASTRO_FISCAL (ID, FK_CADASTRO) values (%1, %1)").arg(pId));
        if (pImpresso)
            Executar(QStringLiteral("insert into PARAMETROS_IMPRESSO (FK_EMPRESA) values (%1)").arg(pId));
    }
    // Runs a statement with one bound value, for content such as a protected secret that should
    // not be pasted into SQL text. It commits before returning, so that the transaction of a later
    // load can see the row.
    void Gravar(const QString &pSQL, const QString &pParametro, const Variant &pValor)
    {
        TAbsTransaction t(FBase.get());
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(pSQL);
        q.ParamByName(pParametro).SetValue(pValor);
        q.ExecSQL();
        t.Commit();
    }
};

// Separates a column that was never set from one that holds 0. Company 1 has nulls and reads 255;
// company 2 stores 0 for NFCE_AMBIENTE and for the DANFE format and must read 0, a real choice.
TEST_F(EmpresaTeste, AmbienteNuncaDefinidoE255)
{
    NovaEmpresa(2);
    Executar("update PARAMETROS_IMPRESSO set NFE_AMBIENTE = 1, NFE_FORMATO_IMPRESSAO_DANFE = 0, NFCE_AMBIENTE = 0 "
             "where FK_EMPRESA = 2");
    Carregar();
    struct TCaso {
        int Empresa;
        int NFe, Danfe, NFCe;
    };
    for (const TCaso &c : {TCaso{1, 255, 255, 255}, TCaso{2, 1, 0, 0}}) {
        TSysCfgEmpresaFiscal *lFiscal = Empresa(c.Empresa)->Fiscal();
        // The cast lets the raw number be compared, since 255 serves here as the mark for an unset
        // value.
        EXPECT_EQ(int(lFiscal->NFe()->Ambiente), c.NFe) << c.Empresa;
        EXPECT_EQ(int(lFiscal->NFe()->DanfeFormato), c.Danfe) << c.Empresa;
        EXPECT_EQ(int(lFiscal->NFCe()->Ambiente), c.NFCe) << c.Empresa;
        EXPECT_FALSE(lFiscal->NFe()->PedidoNumeroImprimir);
    }
    EXPECT_TRUE(FErros.isEmpty()) << FErros.join(QLatin1Char('\n')).toStdString();
}

// Company 2 is created without a PARAMETROS_IMPRESSO row, and its branches must still load with
// their starting values and report no error.
TEST_F(EmpresaTeste, EmpresaSemLinhaDeParametrosLeTudoVazio)
{
    NovaEmpresa(2, false);
    Executar("update PARAMETROS set NFE_PRODUTO_CODIGO = 1");
    Executar("update PARAMETROS_IMPRESSO set PEDIDOVENDA_TIPOIMP = 2, ENCOMENDA_TIPOIMP = 1 where FK_EMPRESA = 1");
    Carregar();
    TSysCfgEmpresa *lSem = Empresa(2);
    EXPECT_EQ(int(lSem->Fiscal()->NFe()->Ambiente), 255);
    EXPECT_EQ(lSem->Impressao()->Venda.TipoImpressao, TImpTpVnd_Fixo);
    EXPECT_EQ(lSem->Impressao()->Encomenda.TipoImpressao, TImpTpEn_Dinamico);
    EXPECT_EQ(lSem->Impressao()->Remessa.LayoutMini, 0);
    EXPECT_EQ(lSem->Venda()->VendaSemEstoque, TravaVendaEst_Nao);
    // Company 1 is the counterpart: its stored codes 2 and 1 arrive as layouts, so the defaults
    // seen in company 2 come from the absent row and not from columns that are never read.
    EXPECT_EQ(Empresa(1)->Impressao()->Venda.TipoImpressao, TImpTpVnd_Layout);
    EXPECT_EQ(Empresa(1)->Impressao()->Encomenda.TipoImpressao, TImpTpEn_Layout);
    // The code comes from PARAMETROS, so without its own row the company has it too.
    EXPECT_EQ(Empresa(1)->Fiscal()->NFe()->ProdutoCodigo, NFEPrCod_Referencia);
    EXPECT_TRUE(FErros.isEmpty()) << FErros.join(QLatin1Char('\n')).toStdString();
}

// Gathers the conversions made for the company's own fields: nulls to 255, flags to a set, and
// values taken from address and COMANDA rows.
TEST_F(EmpresaTeste, CabecalhoDaEmpresa)
{
    Executar("update CADASTRO set REGIME_APURACAO_ICMS = null, CNPJ_CPF = '11222333000181' where ID = 1");
    Executar("update CADASTRO_FISCAL set CRT = null, CHK_VAREJO = 'S', CHK_ATACADO = 'N', CHK_EXPORTADOR = 'S' "
             "where FK_CADASTRO = 1");
    // The flag is deliberately lower case: it reads as no further down, so just the capital S
    // counts as yes in this column.
    Executar("update PARAMETROS_IMPRESSO set NFSE_INCENTIVADOR_CULTURAL = 's' where FK_EMPRESA = 1");
    // Two main addresses: the company is listed once, the last row read gives the state.
    Executar("insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO) values (1, 3550308)");
    Executar("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, FK_UF_MUNICIPIO_IBGE) "
             "values (1, 1, 0, 'SP', 1)");
    // Both addresses carry SP, so the expected state does not depend on which row the database
    // returns last, while the second row still tests that the company is not listed twice.
    Executar("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (2, 1, 0, 'SP')");
    Executar("insert into COMANDA (ID, FK_EMPRESA) values (1, 1)");
    Carregar();
    ASSERT_EQ(FArvore->EmpresasList().size(), 1u);
    TSysCfgEmpresa *lEmpresa = Empresa(1);
    EXPECT_EQ(int(lEmpresa->RegimeApuracaoICMS), 255);
    EXPECT_EQ(int(lEmpresa->CRT), 255);
    EXPECT_EQ(lEmpresa->CNPJ, QStringLiteral("11222333000181"));
    EXPECT_EQ(lEmpresa->UF, QStringLiteral("SP"));
    // The activities form a bit set, one bit per enumerator. Retail and exporter are S and the
    // wholesale flag is N, so exactly those two bits are expected.
    EXPECT_EQ(lEmpresa->RamoAtividade,
              TEmpresaRamoAtividades((1u << EmpRmAtv_Varejo) | (1u << EmpRmAtv_Exportador)));
    EXPECT_EQ(lEmpresa->IncentivadorCultural, tNao);
    EXPECT_TRUE(lEmpresa->ValidarComanda);
}

// Expects the steps sorted by ORDEM, whatever order they were inserted in, together with the print
// layout and channel flags of the process row.
TEST_F(EmpresaTeste, PassosDoProcessoNaOrdemConfigurada)
{
    NovaEmpresa(2);
    Executar("insert into SYS_CONTROLE_PROCESSO (ID, FK_EMPRESA, SEPARACAO_TIPOIMP, FK_SEPARACAO_LAYOUT, CHK_ERP, "
             "CHK_CAIXA) values (1, 1, 1, 44, 'S', 'N')");
    // Keys 1, 2, 3 receive orders 3, 1, 2, so sorting by key would give the wrong list. TIPO gets
    // the same number as ORDEM, which lets the type at a position confirm that the whole step
    // moved.
    const int kOrdens[] = {3, 1, 2};
    for (int i = 0; i < 3; ++i)
        Executar(QStringLiteral("insert into SYS_CONTROLE_PROCESSO_ITEM (ID, FK_SYS_CONTROLE_PROCESSO, TIPO, ORDEM, "
                                "FK_SITUACAO_PADRAO_INICIO) values (%1, 1, %2, %3, %4)")
                     .arg(i + 1)
                     .arg(kOrdens[i])
                     .arg(kOrdens[i])
                     .arg(i == 0 ? QStringLiteral("null") : QStringLiteral("7")));
    Carregar();
    TSysCfgEmpresaProcessoVenda *lProcesso = Empresa(1)->ProcessoVenda();
    QList<int> lOrdem;
    for (const TProcessosVendaOrdem &lPasso : lProcesso->ProcessosVendaOrdem)
        lOrdem << lPasso.Ordem;
    EXPECT_EQ(lOrdem, (QList<int>{1, 2, 3}));
    EXPECT_EQ(lProcesso->ProcessosVendaOrdem.at(2).Tipo, TTpCtrlPrVn_LiberacaoConferencia);
    // The first inserted step has order 3 and a null starting status, so after sorting it sits at
    // index 2 and has to stay null instead of turning into 0.
    EXPECT_TRUE(lProcesso->ProcessosVendaOrdem.at(2).StatusPadraoInicio.IsNull());
    EXPECT_EQ(lProcesso->ProcessosVendaOrdem.at(0).StatusPadraoInicio.AsInteger(), 7);
    EXPECT_EQ(lProcesso->Impressao.Separacao.TipoImpressao, TImpPrVndSep_Layout);
    EXPECT_EQ(lProcesso->Impressao.Separacao.LayoutID, 44);
    EXPECT_TRUE(lProcesso->ControlaERP);
    EXPECT_FALSE(lProcesso->ControlaCaixa);
    // Without any process row the channels are off.
    TSysCfgEmpresaProcessoVenda *lSem = Empresa(2)->ProcessoVenda();
    EXPECT_TRUE(lSem->ProcessosVendaOrdem.isEmpty());
    EXPECT_FALSE(lSem->ControlaERP || lSem->ControlaCaixa || lSem->ControlaMobile || lSem->ControlaECommerce);
}

// Checks which campaigns reach the company and how their items are divided. Of the five, number 3
// is left out for its STATUS 1 and number 4 for belonging to company 9, which leaves 1, 2 and 5.
TEST_F(EmpresaTeste, CampanhasMultiProdutoDaEmpresa)
{
    Executar("insert into PRODUTO (ID, DESCRICAO) values (5, 'CAFE')");
    // Type 12 first by key, type 14 after it; one inactive, one of another company.
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS) values (1, 1, 12, 0)");
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, MULTI_QUANTIDADE) values (2, 1, 14, 0, 3)");
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS) values (3, 1, 13, 1)");
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS) values (4, 9, 12, 0)");
    Executar("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, DATA_INICIO, DATA_FINAL) "
             "values (5, 1, 15, 0, current_date - 1, current_date + 1)");
    // The item's TIPO picks its list: 0 goes to the products and 1 to the gifts, while the item
    // with 2 appears in neither. The gift has no product, so its ID reads 0 and its name comes
    // from the item's own DESCRICAO.
    Executar("insert into PEDIDO_DESCONTO_ITEM (ID, FK_PEDIDO_DESCONTO, FK_PRODUTO, TIPO) values (1, 2, 5, 0)");
    Executar("insert into PEDIDO_DESCONTO_ITEM (ID, FK_PEDIDO_DESCONTO, DESCRICAO, TIPO) values (2, 2, 'BRINDE', 1)");
    Executar("insert into PEDIDO_DESCONTO_ITEM (ID, FK_PEDIDO_DESCONTO, FK_PRODUTO, TIPO) values (3, 2, 5, 2)");
    Carregar();
    const QList<TPedidoDesconto_MultiProd_Main> &lCampanhas = Empresa(1)->Venda()->Descontos;
    QList<int> lIds;
    for (const auto &lCampanha : lCampanhas)
        lIds << lCampanha.ID;
    ASSERT_EQ(lIds.size(), 3);
    EXPECT_EQ(lIds.last(), 1) << "types 14 and 15 come before type 12";
    // Found by ID because the test fixes just the place of type 12 at the end; how types 14 and 15
    // are ordered between themselves is left open.
    const TPedidoDesconto_MultiProd_Main &lPresente = lCampanhas.at(lIds.indexOf(2));
    EXPECT_EQ(lPresente.QUANTIDADE, 3);
    ASSERT_EQ(lPresente.PRODUTOS.size(), 1);
    EXPECT_EQ(lPresente.PRODUTOS.at(0).PRODUTO_ID, 5);
    EXPECT_EQ(lPresente.PRODUTOS.at(0).PRODUTO, QStringLiteral("CAFE"));
    ASSERT_EQ(lPresente.BRINDES.size(), 1);
    EXPECT_EQ(lPresente.BRINDES.at(0).PRODUTO_ID, 0);
    EXPECT_EQ(lPresente.BRINDES.at(0).PRODUTO, QStringLiteral("BRINDE"));
}

// The third row repeats the first document under a new key. The list has to keep one entry for it,
// at the place where it first appeared.
TEST_F(EmpresaTeste, XmlAutorizadoSemRepeticao)
{
    for (const char *lDoc : {"111", "222", "111"})
        Executar(QStringLiteral("insert into PARAMETROS_IMP_AUTXML (ID, FK_PARAMETROS_IMPRESSO, CNPJ_CPF) "
                                "values (gen_id(GEN_PARAMETROS_IMP_AUTXML, 1), 1, '%1')")
                     .arg(QLatin1String(lDoc)));
    Carregar();
    EXPECT_EQ(Empresa(1)->AutXML()->AutXmlList, (QStringList{QStringLiteral("111"), QStringLiteral("222")}));
}

// One carrier row of TIPO 1 fills the Intelipost branch alone. Its STATUS 1 means inactive, and
// the row's data is read all the same.
TEST_F(EmpresaTeste, FreteSoDoTransportadorConfigurado)
{
    Executar("insert into PARAMETROS_FRETE (ID, FK_EMPRESA, FRETE_GERACAO) values (1, 1, 2)");
    Gravar(QStringLiteral("insert into PARAMETROS_FRETE_TRANSP (ID, FK_PARAMETROS_FRETE, TIPO, STATUS, "
                          "USUARIO_INTELIPOST, SENHA_INTELIPOST, API_KEY_INTELIPOST, VALOR_ADICIONAL) "
                          "values (7, 1, 1, 1, 'loja', :SENHA, 'chave-antiga-em-claro', 2.5)"),
           QStringLiteral("SENHA"), TSysCfgSegredo::Proteger(QStringLiteral("s3nh@")));
    Carregar();
    TSysCfgEmpresa *lEmpresa = Empresa(1);
    EXPECT_EQ(lEmpresa->Frete()->Geracao, TFrtGrc_BaixarPedido);
    TSysCfgEmpresaFreteIntelipost *lIntelipost = lEmpresa->FreteIntelipost();
    EXPECT_EQ(lIntelipost->ID, 7);
    EXPECT_EQ(lIntelipost->Tipo, TFrtTp_Intelipost);
    EXPECT_EQ(lIntelipost->Status, TFrtSt_Inativo);
    EXPECT_EQ(lIntelipost->Usuario, QStringLiteral("loja"));
    EXPECT_EQ(lIntelipost->Senha, QStringLiteral("s3nh@"));
    // The password was stored protected and the API key as plain text in the same row; both must
    // come back readable, so a value without protection is passed through unchanged.
    EXPECT_EQ(lIntelipost->API_KEY, QStringLiteral("chave-antiga-em-claro"));
    EXPECT_DOUBLE_EQ(lIntelipost->ValorAdicional, 2.5);
    TSysCfgEmpresaFreteSigep *lSigep = lEmpresa->FreteSigep();
    // ID 0 is what tells an unconfigured carrier. Its status cannot, because without a row it
    // starts as active.
    EXPECT_EQ(lSigep->ID, 0);
    EXPECT_EQ(lSigep->Status, TFrtSt_Ativo);
    EXPECT_TRUE(lSigep->Senha.isEmpty());
    EXPECT_EQ(lEmpresa->FreteDLog()->ID, 0);
}

// Covers a protected value, an old plain one and a null, which reads as empty without an error,
// and then a value protected under a different key.
TEST_F(EmpresaTeste, SegredosGuardadosCifradosOuAntigosEmClaro)
{
    Gravar(QStringLiteral("update PARAMETROS_IMPRESSO set DUIMP_SECRET = :V where FK_EMPRESA = 1"), QStringLiteral("V"),
           TSysCfgSegredo::Proteger(QStringLiteral("segredo-duimp")));
    Executar("update PARAMETROS_IMPRESSO set ID_TOKEN = 'TOKEN-ANTIGO', SAT_CHAVE_AUTORIZACAO = null "
             "where FK_EMPRESA = 1");
    NovaEmpresa(2);
    Gravar(QStringLiteral("update PARAMETROS_IMPRESSO set ID_TOKEN = :V where FK_EMPRESA = 2"), QStringLiteral("V"),
           TSysCfgSegredo::Proteger(QStringLiteral("csc-da-empresa-2")));
    Carregar();
    EXPECT_EQ(Empresa(1)->Fiscal()->NFe()->DuimpClientSecret, QStringLiteral("segredo-duimp"));
    EXPECT_EQ(Empresa(1)->Fiscal()->NFCe()->IdToken, QStringLiteral("TOKEN-ANTIGO"));
    EXPECT_TRUE(Empresa(1)->Fiscal()->SAT()->ChaveAutorizacao.isEmpty());
    EXPECT_TRUE(FErros.isEmpty());

    // Another installation's key does not open it: empty, reported without the value.
    qputenv("ZELNAR_CHAVE_CREDENCIAIS", "outra-chave-de-outra-instalacao");
    // This is the first access to company 2's secret. The failure shows that the value is opened
    // on access and not during Carregar, so reading it before the key was changed would defeat the
    // check.
    EXPECT_TRUE(Empresa(2)->Fiscal()->NFCe()->IdToken.isEmpty());
    ASSERT_EQ(FErros.size(), 1);
    // The report names the column, which is enough to find the setting, and the next check keeps
    // the secret itself out of the message.
    EXPECT_TRUE(FErros.at(0).contains(QStringLiteral("ID_TOKEN")));
    EXPECT_FALSE(FErros.at(0).contains(QStringLiteral("csc-da-empresa-2")));
}

TEST_F(EmpresaTeste, LogoFiscalDecodificadoOuNenhum)
{
    QImage lImagem(30, 20, QImage::Format_RGB32);
    lImagem.fill(Qt::blue);
    QByteArray lJpeg;
    QBuffer lBuffer(&lJpeg);
    lBuffer.open(QIODevice::WriteOnly);
    // Encoding needs JPEG support in the Qt installation; stopping here makes its absence show up
    // as such and not as a logo that failed to load.
    ASSERT_TRUE(lImagem.save(&lBuffer, "JPG"));
    NovaEmpresa(2);
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    TAbsQuery q(&t);
    // Written out here instead of using Gravar because it binds two values. The same query then
    // runs twice, each time with both parameters set again.
    q.SQL().SetText(QStringLiteral("update PARAMETROS_IMPRESSO set NFE_LOGO_EMPRESA = :L where FK_EMPRESA = :E"));
    q.ParamByName(QStringLiteral("L")).SetAsBlob(lJpeg);
    q.ParamByName(QStringLiteral("E")).SetAsInteger(1);
    q.ExecSQL();
    q.ParamByName(QStringLiteral("L")).SetAsBlob(QByteArray("isto nao e um jpeg"));
    q.ParamByName(QStringLiteral("E")).SetAsInteger(2);
    q.ExecSQL();
    t.Commit();
    Carregar();
    // The size is compared and not the pixels, since JPEG compression does not keep colours
    // exactly.
    EXPECT_EQ(Empresa(1)->Fiscal()->LogoFiscal.size(), QSize(30, 20));
    // A damaged picture is no logo: the company's fiscal settings still load.
    EXPECT_TRUE(Empresa(2)->Fiscal()->LogoFiscal.isNull());
    EXPECT_TRUE(Empresa(2)->Fiscal()->Loaded);
}

// Visits each branch listed below for the default company, to catch a query that fails against the
// current schema. A branch added to the company needs to be added to this list by hand.
TEST_F(EmpresaTeste, TodosOsRamosDaEmpresaCarregamSemErro)
{
    Carregar();
    TSysCfgEmpresa *e = Empresa(1);
    TSysCfgEmpresaFiscal *f = e->Fiscal();
    // The element type is spelled out because the branches have different classes, from which no
    // common list type could be deduced; each pointer converts to the shared ancestor that has
    // Loaded.
    for (TSysCfgAncestralLista *lNo : std::initializer_list<TSysCfgAncestralLista *>{
             f, f->NotaFiscal(), f->SAT(), f->NFe(), f->NFCe(), f->NFSE(), f->SPED(), f->SPEDPC(), f->MDFe(),
             e->Venda(), e->Impressao(), e->ProcessoVenda(), e->Estoque(), e->IFood(), e->SiteMercado(),
             e->WhatsApp(), e->Frete(), e->FreteSigep(), e->FreteIntelipost(), e->FreteDLog(), e->Mensalidade(),
             e->AutXML()})
        EXPECT_TRUE(lNo->Loaded);
    EXPECT_EQ(e->Fiscal()->SPED()->IndSituacaoEspecial, CadTp_Nenhum);
    EXPECT_TRUE(FErros.isEmpty()) << FErros.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
