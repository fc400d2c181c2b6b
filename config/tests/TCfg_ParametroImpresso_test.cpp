#include <gtest/gtest.h>

#include <memory>

#include "BaseTemporaria.h"
#include "Exception.h"
#include "TAbsDtSet.h"
#include "TPZ_Criptografia.h"
#include "TPortaMensagem.h"
#include "Windows1252.h"
#include "config/TSysCfgSegredo.h"
#include "config/parameters/uTCfg_ParametroImpresso.h"
#include "config/parameters/uTCfg_ParametroPadrao.h"

// A company's print parameters as its parameters screen edits them: texts of the
// coded, flag and secret columns, the defaults of a new row, the checks before a
// post, the layout copies and the fixed values of the default-values component.

namespace {

class ParametroImpresso : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        if (HasFatalFailure())
            return;
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-teste-dos-parametros-da-empresa");
        TPortaMensagem::SetAvisar([this](const QString &pTexto) { FAvisos << pTexto; });
        // Company 2 in Bahia, company 3 in Santa Catarina, company 4 in São Paulo, none with a print row.
        for (auto [lId, lUF] : {std::pair{2, "BA"}, std::pair{3, "SC"}, std::pair{4, "SP"}}) {
            Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (%1, 'EMPRESA %1', "
                                    "'S', 1)")
                         .arg(lId));
            Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (%1, %1, 0, "
                                    "'%2')")
                         .arg(lId)
                         .arg(QLatin1String(lUF)));
        }
        p.reset(TBase::Create<TCfg_ParametroImpresso>(nullptr, FBase.get()));
    }
    void TearDown() override
    {
        if (p && p->DtSet() && (p->DtSet()->State() == dsEdit || p->DtSet()->State() == dsInsert))
            p->Cancelar();
        p.reset();
        TPortaMensagem::SetAvisar({});
        qunsetenv("ZELNAR_CHAVE_CREDENCIAIS");
        BaseTemporaria::TearDown();
    }
    // A new row of company pEmpresa, with the defaults of the screen's edit.
    void Novo(qint32 pEmpresa)
    {
        p->LoadFromDB({Variant(pEmpresa)});
        ASSERT_TRUE(p->DtSet()->IsEmpty());
        p->Incluir();
        Campo("FK_EMPRESA")->SetAsInteger(pEmpresa);
        std::unique_ptr<TCfg_ParametroPadrao> lPadrao(TBase::Create<TCfg_ParametroPadrao>(nullptr, FBase.get()));
        lPadrao->PreencherImpressos(p.get());
    }
    QString Gravar()
    {
        try {
            p->Gravar();
        } catch (const Exception &e) {
            return e.Message();
        }
        return QString();
    }
    TField *Campo(const char *pNome) { return p->Campo(QLatin1String(pNome)); }
    QString Texto(const char *pNome) { return Campo(pNome)->Text(); }
    std::unique_ptr<TCfg_ParametroImpresso> p;
    QStringList FAvisos;
};

TEST_F(ParametroImpresso, CarregaALinhaDaEmpresaComOsNomesDasChaves)
{
    Executar(QStringLiteral("insert into LAYOUT (ID, DESCRICAO, TIPO) values (5, 'PEDIDO A4', 1)"));
    Executar(QStringLiteral("update PARAMETROS_IMPRESSO set FK_VENDA_PEDIDO_LAYOUT = 5 where FK_EMPRESA = 1"));
    p->LoadFromDB({Variant(1)});
    ASSERT_FALSE(p->DtSet()->IsEmpty());
    EXPECT_EQ(TCfg_ParametroImpresso::ColunasLookup().size(), 100);
    EXPECT_EQ(Texto("LKP_NOME_EMPRESA"), QStringLiteral("EMPRESA"));
    EXPECT_EQ(Texto("LKP_LayoutPedVenda"), QStringLiteral("PEDIDO A4"));
    // While editing, a key that its filter refuses clears the name.
    p->Editar();
    Executar(QStringLiteral("insert into LAYOUT (ID, DESCRICAO, TIPO) values (6, 'NOTA', 0)"));
    Campo("FK_VENDA_PEDIDO_LAYOUT")->SetAsInteger(6);
    EXPECT_EQ(Texto("LKP_LayoutPedVenda"), QString());
}

TEST_F(ParametroImpresso, LinhaNovaMostraOsPadroes)
{
    Novo(2);
    EXPECT_EQ(p->DtSet()->State(), dsInsert);
    for (const char *c : {"NFE_AMBIENTE", "NFCE_AMBIENTE", "MDFE_AMBIENTE", "NFSE_AMBIENTE"})
        EXPECT_EQ(Texto(c), QStringLiteral("Homologação")) << c;
    EXPECT_EQ(Texto("MODELO_LAYOUT_DANFE"), QStringLiteral("Novo"));
    EXPECT_EQ(Texto("GNRE_LAYOUT"), QStringLiteral("Layout 2.00"));
    EXPECT_EQ(Texto("NFE_VERSAO"), QStringLiteral("4.00"));
    EXPECT_EQ(Texto("NFCE_VERSAO"), QStringLiteral("4.00 QrCode 2.0"));
    EXPECT_EQ(Texto("ENCOMENDA_TIPOIMP"), QStringLiteral("Layout"));
    EXPECT_EQ(Texto("IMPRIME_DANFE_IMPORTACAO"), QStringLiteral("Sim"));
    // The default values: item limits and the six model columns.
    for (const char *c : {"NOTA_FISCAL_QTDE_ITEM", "NOTA_FISCAL_QTDE_SERVICO", "VENDA_PEDIDO_QTDE_ITEM"})
        EXPECT_EQ(Campo(c)->AsInteger(), 999) << c;
    for (const char *c : {"PEDIDO_COMPRA_MODELO", "PEDIDO_CONFERENCIA_MODELO", "MINUTA_DESPACHO_MODELO",
                          "DUPLICATA_MODELO", "REPRESENTACAO_FORNECEDOR_MODELO", "PEDIDO_ENTREGA_MODELO"})
        EXPECT_EQ(Campo(c)->AsInteger(), 1) << c;
    EXPECT_EQ(Gravar(), QString());
    p->SendToDB();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PARAMETROS_IMPRESSO where FK_EMPRESA = 2 and "
                                   "NOTA_FISCAL_QTDE_ITEM = 999 and DUPLICATA_MODELO = 1 and ENVIADO = 'N' and "
                                   "ACESSO_TRAVADO = -1 and NFE_AMBIENTE = 1"))
                  .AsInteger(),
              1);
}

// Typed texts: what each column stores, and what it shows afterwards.
struct CasoTexto {
    const char *nome, *coluna, *texto, *armazenado, *mostrado;
};
const CasoTexto kTextos[] = {
    {"codigo_pelo_texto", "NFE_FORMA_EMISSAO", "Contingência: FS-DA", "4", "Contingência: FS-DA"},
    {"texto_desconhecido_guarda_menos_um", "PEDIDOVENDA_TIPOIMP", "Outro", "-1", ""},
    {"texto_vazio_limpa", "PEDIDOVENDA_TIPOIMP", "  ", "", ""},
    {"presenca_com_o_espaco_final", "NFE_INDICACAO_PRESSENCA_PADRAO", "Presencial fora do Estabelecimento Outros ", "7",
     "Presencial fora do Estabelecimento Outros "},
    // Without the final blank it is no text of the list, and this column keeps its value.
    {"presenca_sem_o_espaco_mantem", "NFE_INDICACAO_PRESSENCA_PADRAO", "Presencial fora do Estabelecimento Outros", "0",
     "Nenhum"},
    {"flag_sim", "UTILIZA_GNRE_ONLINE", "Sim", "S", "Sim"},
    {"flag_com_espaco_nao_muda", "UTILIZA_GNRE_ONLINE", "Sim ", "N", "Não"},
};
void PrintTo(const CasoTexto &c, std::ostream *os)
{
    *os << c.nome;
}
class TextoImpresso : public ParametroImpresso, public testing::WithParamInterface<CasoTexto> {};
TEST_P(TextoImpresso, GuardaEMostra)
{
    const CasoTexto &c = GetParam();
    Novo(2);
    Campo(c.coluna)->SetText(QString::fromUtf8(c.texto));
    EXPECT_EQ(Campo(c.coluna)->AsString(), QString::fromUtf8(c.armazenado));
    EXPECT_EQ(Texto(c.coluna), QString::fromUtf8(c.mostrado));
}
INSTANTIATE_TEST_SUITE_P(Impresso, TextoImpresso, testing::ValuesIn(kTextos),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(ParametroImpresso, SegredoGuardadoCifradoLidoEmClaro)
{
    Novo(2);
    Campo("NFSE_SENHA_WEB")->SetText(QStringLiteral("senha da prefeitura"));
    const QString lGuardado = Campo("NFSE_SENHA_WEB")->AsString();
    EXPECT_TRUE(TSysCfgSegredo::Protegido(lGuardado));
    EXPECT_FALSE(lGuardado.contains(QStringLiteral("senha")));
    EXPECT_EQ(Texto("NFSE_SENHA_WEB"), QStringLiteral("senha da prefeitura"));
    // Older values: a scrambled password, a client secret in clear.
    Campo("NFP_WEBSERVICE_PASSWORD")->SetAsString(FromWindows1252(TPZ_Criptografia::Criptografar(ToWindows1252(QStringLiteral("antiga1")))));
    EXPECT_EQ(Texto("NFP_WEBSERVICE_PASSWORD"), QStringLiteral("antiga1"));
    Campo("SITEMERCADO_CLIENTSECRT")->SetAsString(QStringLiteral("segredo-claro"));
    EXPECT_EQ(Texto("SITEMERCADO_CLIENTSECRT"), QStringLiteral("segredo-claro"));
    ASSERT_EQ(Gravar(), QString());
    p->SendToDB();
    EXPECT_EQ(Valor(QStringLiteral("select NFSE_SENHA_WEB from PARAMETROS_IMPRESSO where FK_EMPRESA = 2")).AsString(),
              lGuardado);
}

// The refusals before a post: company, form of emission by state, automatic split, print types.
struct CasoRecusa {
    const char *nome;
    qint32 empresa;
    std::vector<std::pair<const char *, Variant>> valores;
    const char *mensagem;  // "" when the post goes through
};
const QString kSVAN = QStringLiteral(
    "Sefaz Virtual Ambiente Nacional (SVAN), só pode ser usado pelos seguintes estados:\r Acre, Alagoas, Amapá, Minas "
    "Gerais, Paraíba, Rio de Janeiro, Rio Grande do Sul, Rondônia, Roraima, Santa Catarina, Sergipe, São Paulo e "
    "Tocantins e para o Distrito Federal");
const CasoRecusa kRecusas[] = {
    {"svan_na_bahia", 2, {{"NFE_FORMA_EMISSAO", Variant(5)}}, ""},
    {"svan_em_sao_paulo", 4, {{"NFE_FORMA_EMISSAO", Variant(5)}}, ""},
    {"svrs_na_bahia", 2, {{"NFE_FORMA_EMISSAO", Variant(6)}}, ""},
    {"svrs_em_sao_paulo", 4, {{"NFE_FORMA_EMISSAO", Variant(6)}},
     "Sefaz Virtual do Rio Grande do Sul (SVCRS), só pode ser usado pelos seguintes estados:\rAmazonas, Bahia, Ceará, "
     "Espírito Santo, Goiás, Maranhão, Mato Grosso, Mato Grosso do Sul, Pará, Pernambuco, Piauí, Paraná e Rio Grande do "
     "Norte."},
    {"nfce_offline_em_santa_catarina", 3, {{"NFCE_FORMA_EMISSAO", Variant(7)}},
     "Emissão OFF-Line da NFC-e somente habilitada para os estados: (AM,BA,ES,GO,MA,MT,MS,PA,PE,PI,PR,RN,RJ,RR,MG,SP)"},
    {"nfce_offline_em_sao_paulo", 4, {{"NFCE_FORMA_EMISSAO", Variant(7)}}, ""},
    {"nfe_offline_nunca", 4, {{"NFE_FORMA_EMISSAO", Variant(7)}}, "NFC-e offline: Não disponível para NF-e!"},
    {"scan_desativado", 4, {{"NFCE_FORMA_EMISSAO", Variant(2)}}, "SCAN foi desativado pelo Sefaz. Usar SVC-AN ou SVC-RS!"},
    {"quebra_sem_itens", 4, {{"QUEBRA_AUTO_NOTA_FISCAL", Variant(1)}, {"NOTA_FISCAL_QTDE_ITEM", Variant(0)}},
     "Para quebra automática de nota fiscal, a quantidade de itens na nota deve ser maior que zero!"},
    {"minuta_layout_sempre_recusado", 4, {{"MINUTADESPACHO_TIPOIMP", Variant(2)}},
     "É preciso ter um modelo Layout selecionado para Minuta de Despacho!"},
    {"pedido_dinamico_sem_layout", 4, {{"PEDIDOVENDA_TIPOIMP", Variant(1)}},
     "É preciso ter um modelo Dinâmico selecionado para Pedido de Venda!"},
    {"pedido_mini_sem_layout", 4, {{"PEDIDOVENDA_TIPOIMP", Variant(3)}},
     "É preciso ter um modelo Layout selecionado para Pedido de Venda!"},
    {"sangria_negativa", 4, {{"VALOR_AVISO_SANGRIA", Variant(-5)}},
     "O Valor para aviso de Sangria (PDV) não pode ser menor que zero!"},
    {"lote_nfse_vazio", 4, {{"QUANTIDADE_NFSE_LOTE", Variant::Null()}}, "Insira a quantidade de notas de serviço por lote!"},
    {"sitemercado_sem_loja", 4, {{"SITEMERCADO_UTILIZA", Variant(QStringLiteral("S"))}},
     "Campo ID Loja SiteMercado obrigatório."},
    {"processo_venda_sem_entrega_completa", 4, {{"CONTROLA_PROCESSO_VENDA", Variant(1)}},
     "Ao utilizar o Controle de processo de venda, em Configurações->Parâmetros o Controle de entrega deve ser o "
     "completo!"},
};
void PrintTo(const CasoRecusa &c, std::ostream *os)
{
    *os << c.nome;
}
class RecusaImpresso : public ParametroImpresso, public testing::WithParamInterface<CasoRecusa> {};
TEST_P(RecusaImpresso, AntesDeGravar)
{
    const CasoRecusa &c = GetParam();
    Novo(c.empresa);
    for (const auto &[lColuna, lValor] : c.valores)
        Campo(lColuna)->SetAsVariant(lValor);
    const QString lMensagem = QString::fromUtf8(c.mensagem);
    const QString lObtida = Gravar();
    EXPECT_EQ(lObtida, std::string(c.nome) == "svan_na_bahia" ? kSVAN : lMensagem);
    // A refusal keeps the row in insert with what was typed; nothing reaches the database.
    EXPECT_EQ(p->DtSet()->State(), lObtida.isEmpty() ? dsBrowse : dsInsert);
    EXPECT_EQ(Campo("ACESSO_TRAVADO")->AsInteger(), -1);
}
INSTANTIATE_TEST_SUITE_P(Impresso, RecusaImpresso, testing::ValuesIn(kRecusas),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(ParametroImpresso, SemValidarGravaQualquerValor)
{
    Novo(3);
    p->SetValida(false);
    Campo("NFCE_FORMA_EMISSAO")->SetAsInteger(7);
    Campo("MINUTADESPACHO_TIPOIMP")->SetAsInteger(2);
    EXPECT_EQ(Gravar(), QString());
    EXPECT_EQ(Campo("ACESSO_TRAVADO")->AsInteger(), -1);
}

TEST_F(ParametroImpresso, SegundaLinhaDaEmpresaTemAMensagemPropria)
{
    // Company 1 has its row: a second one is refused by the key, in Portuguese.
    Novo(4);
    Campo("FK_EMPRESA")->SetAsInteger(1);
    ASSERT_EQ(Gravar(), QString());
    try {
        p->SendToDB();
        ADD_FAILURE() << "gravou a segunda linha";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Esta empresa já possui um cadastro de parâmetros de impressos. Altere a "
                                              "Empresa e tente novamente."));
    }
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PARAMETROS_IMPRESSO")).AsInteger(), 1);
}

TEST_F(ParametroImpresso, ConfiguracaoWhatsAppDeOutraEmpresaLimpa)
{
    Executar(QStringLiteral("insert into INTEGRACAO_WP (ID, DESCRICAO, FK_EMPRESA) values (1, 'GERAL', null)"));
    Executar(QStringLiteral("insert into INTEGRACAO_WP (ID, DESCRICAO, FK_EMPRESA) values (2, 'DA 3', 3)"));
    Novo(2);
    Campo("FK_WP_CONFIG")->SetAsInteger(1);
    EXPECT_EQ(Texto("LKP_WP_CONFIG_DESCRICAO"), QStringLiteral("GERAL"));
    Campo("FK_WP_CONFIG")->SetAsInteger(2);
    EXPECT_TRUE(Campo("FK_WP_CONFIG")->IsNull());
    EXPECT_TRUE(Campo("LKP_WP_CONFIG_DESCRICAO")->IsNull());
}

TEST_F(ParametroImpresso, ReverterLayout)
{
    Executar(QStringLiteral("insert into SYS_RELATORIO_ITEM (ID, DESCRICAO, MODELO) values (40, 'PEDIDO', 2)"));
    Executar(QStringLiteral("insert into SYS_RELATORIO_ITEM (ID, DESCRICAO, MODELO, RELATORIO_ORIGINAL) values "
                            "(-3, 'PEDIDO DA EMPRESA', 2, 40)"));
    Novo(2);
    const auto lMensagem = [this](const std::function<void()> &f) {
        try {
            f();
        } catch (const Exception &e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(lMensagem([this] { p->ReverterLayoutCustom(QStringLiteral("FK_PEDIDOVENDA_DINAMICO")); }),
              QStringLiteral("Informe um Layout Dinâmico!"));
    Campo("FK_PEDIDOVENDA_DINAMICO")->SetAsInteger(40);
    EXPECT_EQ(lMensagem([this] { p->ReverterLayoutCustom(QStringLiteral("FK_PEDIDOVENDA_DINAMICO")); }),
              QStringLiteral("Não é possível reverter um layout Original!"));
    Campo("FK_PEDIDOVENDA_DINAMICO")->SetAsInteger(-3);
    EXPECT_EQ(lMensagem([this] { p->ReverterLayoutCustom(QStringLiteral("FK_PEDIDOVENDA_DINAMICO")); }), QString());
    EXPECT_EQ(Campo("FK_PEDIDOVENDA_DINAMICO")->AsInteger(), 40);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_RELATORIO_ITEM where ID = -3")).AsInteger(), 0);
    // Without the report designer, editing a copy says it is not available and changes nothing.
    EXPECT_FALSE(lMensagem([this] { p->EditarLayoutDinamico(QStringLiteral("FK_PEDIDOVENDA_DINAMICO")); }).isEmpty());
    EXPECT_EQ(Campo("FK_PEDIDOVENDA_DINAMICO")->AsInteger(), 40);
}

// An existing row keeps what the company set; a new one takes every default.
TEST_F(ParametroImpresso, PadroesSoPreenchemOQueEstaVazioNumaLinhaExistente)
{
    const QString lSenha = TSysCfgSegredo::Proteger(QStringLiteral("senha-nfse"));
    Executar(QStringLiteral("update PARAMETROS_IMPRESSO set RPS_SERIE = 'A1', NFSE_SENHA_WEB = '%1', "
                            "NFSE_USUARIO_WEB = 'USUARIO', FK_MINI_IMPRESSORA_LAYOUT = 9, NOTA_FISCAL_QTDE_ITEM = 50 "
                            "where FK_EMPRESA = 1")
                 .arg(lSenha));
    p->LoadFromDB({Variant(1)});
    std::unique_ptr<TCfg_ParametroPadrao> lPadrao(TBase::Create<TCfg_ParametroPadrao>(nullptr, FBase.get()));
    lPadrao->PreencherImpressos(p.get());
    EXPECT_EQ(p->DtSet()->State(), dsEdit);
    EXPECT_EQ(Campo("RPS_SERIE")->AsString(), QStringLiteral("A1"));
    EXPECT_EQ(Texto("NFSE_SENHA_WEB"), QStringLiteral("senha-nfse"));
    EXPECT_EQ(Campo("NFSE_USUARIO_WEB")->AsString(), QStringLiteral("USUARIO"));
    EXPECT_EQ(Campo("FK_MINI_IMPRESSORA_LAYOUT")->AsInteger(), 9);
    EXPECT_EQ(Campo("NOTA_FISCAL_QTDE_ITEM")->AsInteger(), 50);
    // What was empty takes the default.
    EXPECT_EQ(Campo("NOTA_FISCAL_QTDE_SERVICO")->AsInteger(), 999);
    EXPECT_EQ(Campo("DUPLICATA_MODELO")->AsInteger(), 1);
    ASSERT_EQ(Gravar(), QString());
    p->SendToDB();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PARAMETROS_IMPRESSO where FK_EMPRESA = 1 and RPS_SERIE = 'A1' "
                                   "and NFSE_USUARIO_WEB = 'USUARIO' and FK_MINI_IMPRESSORA_LAYOUT = 9 and "
                                   "NOTA_FISCAL_QTDE_SERVICO = 999"))
                  .AsInteger(),
              1);
    // A second call on a row already in edit does not edit again.
    p->Editar();
    lPadrao->PreencherImpressos(p.get());
    EXPECT_EQ(p->DtSet()->State(), dsEdit);
}

// The default payment term and type the company's row lacks: each is asked for
// once, and what is picked is saved; nothing picked saves nothing.
TEST_F(ParametroImpresso, PrazoETipoDePagamentoPadraoPedidosESalvos)
{
    Executar(QStringLiteral("insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA) values (7, '30 DIAS', 0, 0)"));
    int lPerguntas = 0;
    p->SetFaturaPrazoTipoPgtoDefault(1, [&lPerguntas] { ++lPerguntas; return 7; },
                                     [&lPerguntas] { ++lPerguntas; return 0; });
    EXPECT_EQ(lPerguntas, 2);
    EXPECT_EQ(FAvisos, (QStringList{QStringLiteral("No parametro por empresa não está indicado o Prazo da Fatura padrão.\r"
                                                   "Selecione um prazo fatura!"),
                                    QStringLiteral("No parametro por empresa não está indicado o Tipo de Pagamento "
                                                   "padrão.\rSelecione um tipo de pagamento!")}));
    EXPECT_TRUE(p->Valida());
    EXPECT_EQ(Valor(QStringLiteral("select FK_CLS_FATURA_PRAZO from PARAMETROS_IMPRESSO where FK_EMPRESA = 1")).AsInteger(), 7);
    EXPECT_TRUE(Valor(QStringLiteral("select FK_CLS_TIPO_PAGAMENTO from PARAMETROS_IMPRESSO where FK_EMPRESA = 1")).IsNull());
    // With the term saved, only the type is asked again.
    lPerguntas = 0;
    p->SetFaturaPrazoTipoPgtoDefault(1, [&lPerguntas] { ++lPerguntas; return 7; }, [&lPerguntas] { ++lPerguntas; return 0; });
    EXPECT_EQ(lPerguntas, 1);
}

}  // namespace
