#include <gtest/gtest.h>

#include <memory>

#include "BaseCobranca.h"
#include "TField.h"
#include "cobranca/uTCad_ContaCorrenteBoleto.h"
#include "cobranca/uTCfg_XMLconfiguracao.h"

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

using TPreparo = void (*)(TCad_ContaCorrenteBoleto *);

struct Caso {
    const char *nome;
    int conta;
    int geracao;  // 0 file, 1 web service
    int layout;   // 0 CNAB 240, 1 CNAB 400, 2 other
    TPreparo preparo;
    const char *erro;  // "" accepted
};

void Nada(TCad_ContaCorrenteBoleto *) {}
void SemCedente(TCad_ContaCorrenteBoleto *c) { c->Campo(S("CODIGO_CEDENTE"))->Clear(); }
void ProtestoEBaixa(TCad_ContaCorrenteBoleto *c)
{
    c->Campo(S("PROTESTO_NUMERO_DIAS"))->SetAsInteger(5);
    c->Campo(S("FVIRTUAL_DIAS_PARA_BAIXA"))->SetAsInteger(30);
}
void Protesto(TCad_ContaCorrenteBoleto *c) { c->Campo(S("PROTESTO_NUMERO_DIAS"))->SetAsInteger(5); }
void Baixa(int d, TCad_ContaCorrenteBoleto *c) { c->Campo(S("FVIRTUAL_DIAS_PARA_BAIXA"))->SetAsInteger(d); }
void Baixa45(TCad_ContaCorrenteBoleto *c) { Baixa(45, c); }
void Baixa30(TCad_ContaCorrenteBoleto *c) { Baixa(30, c); }
void Baixa61(TCad_ContaCorrenteBoleto *c) { Baixa(61, c); }
void Pix(TCad_ContaCorrenteBoleto *c) { c->Campo(S("GERAR_PIX"))->SetAsString(S("S")); }
void SemForma(TCad_ContaCorrenteBoleto *c) { c->Campo(S("FORMA_CADASTRAMENTO"))->Clear(); }
void PostoEmBranco(TCad_ContaCorrenteBoleto *c)
{
    c->Campo(S("FVIRTUAL_POSTO_BENEFICIARIO_SICREDI"))->SetAsString(S("  "));
    c->Campo(S("FVIRTUAL_BYTE_GERACAO_SICREDI"))->SetAsString(S("2"));
}
void PostoEByte(TCad_ContaCorrenteBoleto *c)
{
    c->Campo(S("FVIRTUAL_POSTO_BENEFICIARIO_SICREDI"))->SetAsString(S("12"));
    c->Campo(S("FVIRTUAL_BYTE_GERACAO_SICREDI"))->SetAsString(S("2"));
}
void Alternativo(TCad_ContaCorrenteBoleto *c) { c->Campo(S("MODELO_IMPRESSAO"))->SetAsInteger(1); }
// The dynamic model brings the shipped layout; the operator cleared it.
void DinamicoSemLayout(TCad_ContaCorrenteBoleto *c)
{
    c->Campo(S("MODELO_IMPRESSAO"))->SetAsInteger(2);
    c->Campo(S("FK_LAYOUT_DINAMICO"))->Clear();
}
void SemOperacao(TCad_ContaCorrenteBoleto *c) { c->Campo(S("FK_OPERACAO"))->Clear(); }
void SemConta(TCad_ContaCorrenteBoleto *c) { c->Campo(S("FK_CONTA_CORRENTE"))->Clear(); }
void SemDescricao(TCad_ContaCorrenteBoleto *c) { c->Campo(S("DESCRICAO"))->SetAsString(S(" ")); }

const Caso kCasos[] = {
    {"caixa_web_service", 104, 1, 0, Nada, "Banco 104 - BANCO 104 não compatível com geração via web service!"},
    {"caixa_cnab400", 104, 0, 1, Nada, "Banco 104 - BANCO 104 não compatível com o layout de arquivo selecionado!"},
    {"caixa_cnab240", 104, 0, 0, Nada, ""},
    {"itau_cnab240", 341, 0, 0, Nada, ""},
    {"itau_cnab400", 341, 0, 1, Nada, ""},
    {"outro_por_arquivo", 341, 0, 2, Nada, "Banco 341 - BANCO 341 não compatível com o layout de arquivo selecionado!"},
    {"outro_por_web_service", 1, 1, 2, Nada, ""},
    {"banco_sem_boleto", 999, 0, 0, Nada, "Banco 999 - BANCO 999 não compatível com boleto!"},
    {"sem_conta_antes_do_banco", 341, 0, 0, SemConta, "Selecione uma conta corrente!"},
    {"conta_sem_empresa", 3410, 0, 0, Nada, "Selecione uma conta corrente que tenha empresa adicionada!"},
    {"sem_descricao", 341, 0, 0, SemDescricao, "Preencha a descrição!"},
    {"safra_sem_cedente", 422, 0, 1, SemCedente, ""},
    {"itau_sem_cedente", 341, 0, 0, SemCedente, "Preencha o código do cedente!"},
    {"protesto_e_baixa", 341, 0, 0, ProtestoEBaixa,
     "Não é possível executar Protesto e Baixa simultaneamente!\rPreencha o número de dias para apenas uma ação!"},
    {"so_protesto", 341, 0, 0, Protesto, ""},
    {"so_baixa", 341, 0, 0, Baixa30, ""},
    {"alternativo_por_arquivo", 341, 0, 0, Alternativo, "Boleto não compatível com modelo de impressão alternativo!"},
    {"dinamico_sem_layout", 341, 0, 0, DinamicoSemLayout, "Preencha o layout de impressão!"},
    {"web_service_sem_operacao", 1, 1, 0, SemOperacao, "Preencha a operação!"},
    {"sicredi_posto_em_branco", 748, 0, 0, PostoEmBranco, "Informe o posto beneficiário!"},
    {"sicredi_posto_e_byte", 748, 0, 0, PostoEByte, ""},
    {"santander_sem_forma", 33, 0, 0, SemForma, "Informe a Forma de Cadastramento!"},
    {"itau_sem_forma_fica_1", 341, 0, 0, SemForma, ""},
    {"inter_arquivo_45", 77, 0, 1, Baixa45, "Para banco Inter, os dias para baixa devem ser 00, 30 ou 60!"},
    {"inter_arquivo_0_com_multa", 77, 0, 1, Nada,
     "É necessário inserir dias para baixa (30 ou 60) para usar juros/multa!"},
    {"inter_arquivo_0_sem_encargos", 78, 0, 1, Nada, ""},
    {"inter_arquivo_30", 77, 0, 1, Baixa30, ""},
    {"inter_ws_61", 77, 1, 1, Baixa61, "Para banco Inter, os dias para baixa devem ser de 0 a 60!"},
    {"inter_ws_45", 77, 1, 1, Baixa45, ""},
    {"inter_ws_0_com_juros", 79, 1, 1, Nada, "É necessário inserir dias para baixa (1 a 60) para usar juros/multa!"},
    {"pix_bb_web_service", 1, 1, 0, Pix, ""},
    {"pix_bb_arquivo", 1, 0, 0, Pix, "O banco selecionado não é compatível com geração de boleto com PIX!"},
    {"pix_caixa", 104, 0, 0, Pix, "O banco selecionado não é compatível com geração de boleto com PIX!"},
    {"pix_santander_353_arquivo", 353, 0, 0, Pix, ""},
};

class ConfiguracaoBoleto : public BaseCobranca, public testing::WithParamInterface<Caso> {};

TCad_ContaCorrenteBoleto *Nova(int pConta, int pGeracao, int pLayout)
{
    auto *c = TBase::Create<TCad_ContaCorrenteBoleto>(nullptr);
    c->Incluir();
    c->Campo(S("FK_CONTA_CORRENTE"))->SetAsInteger(pConta);
    c->Campo(S("DESCRICAO"))->SetAsString(S("COBRANCA"));
    c->Campo(S("CODIGO_CEDENTE"))->SetAsString(S("12345"));
    c->Campo(S("CARTEIRA"))->SetAsString(S("109"));
    c->Campo(S("TIPO_GERACAO"))->SetAsInteger(pGeracao);
    c->Campo(S("CNAB_LAYOUT"))->SetAsInteger(pLayout);
    c->Campo(S("FK_OPERACAO"))->SetAsInteger(7);
    c->Campo(S("FVIRTUAL_DIAS_PARA_BAIXA"))->SetAsInteger(pConta == 77 || pConta == 79 ? 0 : 0);
    return c;
}

TEST_P(ConfiguracaoBoleto, ConfereComOBanco)
{
    const Caso &k = GetParam();
    std::unique_ptr<TCad_ContaCorrenteBoleto> c(Nova(k.conta, k.geracao, k.layout));
    k.preparo(c.get());
    const QString lErro = ErroDe([&] { c->Gravar(); });
    EXPECT_EQ(lErro, S(k.erro));
    if (lErro.isEmpty()) {
        c->SendToDB();
        EXPECT_EQ(Inteiro(S("select count(*) from CONTA_CORRENTE_BOLETO")), 1);
        EXPECT_FALSE(c->Campo(S("FORMA_CADASTRAMENTO"))->IsNull());
    } else {
        // Refused: the row stays in insert with what was typed, nothing written.
        EXPECT_EQ(c->DtSet()->State(), dsInsert);
        EXPECT_EQ(c->Campo(S("DESCRICAO"))->IsNull(), false);
        c->Cancelar();
        EXPECT_EQ(Inteiro(S("select count(*) from CONTA_CORRENTE_BOLETO")), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, ConfiguracaoBoleto, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

class Configuracao : public BaseCobranca {};

TEST_F(Configuracao, NovaTemOsPadroesEOPrimeiroSalvarEscreveODocumentoCompleto)
{
    std::unique_ptr<TCad_ContaCorrenteBoleto> c(Nova(341, 0, 0));
    EXPECT_EQ(c->Campo(S("FORMA_CADASTRAMENTO"))->AsInteger(), 1);
    EXPECT_EQ(c->Campo(S("FVIRTUAL_TIPO_ENDERECO"))->Text(), S("Cobrança"));
    EXPECT_EQ(c->Campo(S("ACEITE"))->Text(), S("Não"));
    EXPECT_EQ(c->Campo(S("PRINCIPAL"))->AsString(), S("N"));
    EXPECT_EQ(c->Campo(S("CNAB_LAYOUT"))->Text(), S("CNAB 240"));
    EXPECT_EQ(c->Campo(S("TITULO_ESPECIE"))->Text(), S("CH Cheque"));
    EXPECT_EQ(c->Campo(S("LKP_BANCO"))->AsString(), S("BANCO 341"));
    c->Gravar();
    c->SendToDB();
    const QString lDoc = Texto(S("select cast(CONFIG_GERAL as varchar(2000)) from CONTA_CORRENTE_BOLETO"));
    const QStringList lOrdem{S("FVIRTUAL_DIAS_PARA_BAIXA"), S("FVIRTUAL_PADRAO_AG_CB"), S("FVIRTUAL_PADRAO_NN"),
                             S("FVIRTUAL_TIPO_ENDERECO"), S("FVIRTUAL_POSTO_BENEFICIARIO_SICREDI"),
                             S("FVIRTUAL_BYTE_GERACAO_SICREDI")};
    int lPos = -1;
    for (const QString &e : lOrdem) {
        const int p = int(lDoc.indexOf(e));
        EXPECT_GT(p, lPos) << e.toStdString() << " in " << lDoc.toStdString();
        lPos = p;
    }
    EXPECT_TRUE(lDoc.startsWith(S("<CONFIG_GERAL>"))) << lDoc.toStdString();
    EXPECT_TRUE(lDoc.contains(S("<FVIRTUAL_TIPO_ENDERECO>1</FVIRTUAL_TIPO_ENDERECO>")));
}

TEST_F(Configuracao, DocumentoNuloCarregaNuloEElementoEstranhoSobrevive)
{
    Executar(S("insert into CONTA_CORRENTE_BOLETO (ID, DESCRICAO, FK_CONTA_CORRENTE, PRINCIPAL, CARTEIRA, CODIGO_CEDENTE, "
               "TIPO_GERACAO, CNAB_LAYOUT) values (1, 'A', 341, 'N', '1', '2', 0, 0)"));
    Executar(S("insert into CONTA_CORRENTE_BOLETO (ID, DESCRICAO, FK_CONTA_CORRENTE, PRINCIPAL, CARTEIRA, CODIGO_CEDENTE, "
               "TIPO_GERACAO, CNAB_LAYOUT, CONFIG_GERAL) values (2, 'B', 341, 'N', '1', '2', 0, 0, "
               "'<CONFIG_GERAL><FVIRTUAL_PADRAO_NN>NN</FVIRTUAL_PADRAO_NN><OUTRA_COISA>x &amp; y</OUTRA_COISA>"
               "</CONFIG_GERAL>')"));
    std::unique_ptr<TCad_ContaCorrenteBoleto> c(TBase::Create<TCad_ContaCorrenteBoleto>(nullptr));
    c->LoadFromDB({Variant(1)});
    for (const char *f : {"FVIRTUAL_DIAS_PARA_BAIXA", "FVIRTUAL_PADRAO_NN", "FVIRTUAL_TIPO_ENDERECO"})
        EXPECT_TRUE(c->Campo(S(f))->IsNull()) << f;
    c->LoadFromDB({Variant(2)});
    EXPECT_EQ(c->Campo(S("FVIRTUAL_PADRAO_NN"))->AsString(), S("NN"));
    EXPECT_TRUE(c->Campo(S("FVIRTUAL_TIPO_ENDERECO"))->IsNull());
    c->Editar();
    c->Campo(S("FVIRTUAL_DIAS_PARA_BAIXA"))->SetAsInteger(10);
    c->Gravar();
    c->SendToDB();
    const QString lDoc = Texto(S("select cast(CONFIG_GERAL as varchar(2000)) from CONTA_CORRENTE_BOLETO where ID = 2"));
    EXPECT_TRUE(lDoc.contains(S("<OUTRA_COISA>x &amp; y</OUTRA_COISA>"))) << lDoc.toStdString();
    EXPECT_TRUE(lDoc.contains(S("<FVIRTUAL_DIAS_PARA_BAIXA>10</FVIRTUAL_DIAS_PARA_BAIXA>"))) << lDoc.toStdString();
    // The elements the older document lacked come after those it had.
    EXPECT_LT(lDoc.indexOf(S("OUTRA_COISA")), lDoc.indexOf(S("FVIRTUAL_DIAS_PARA_BAIXA")));
}

TEST_F(Configuracao, DocumentoMalFormadoFalhaACargaNomeandoTabelaELinha)
{
    Executar(S("insert into CONTA_CORRENTE_BOLETO (ID, DESCRICAO, FK_CONTA_CORRENTE, CONFIG_GERAL) values "
               "(9, 'A', 341, '<CONFIG_GERAL><FVIRTUAL_PADRAO_NN>NN</CONFIG_GERAL>')"));
    Executar(S("insert into CONTA_CORRENTE_BOLETO (ID, DESCRICAO, FK_CONTA_CORRENTE, CONFIG_GERAL) values "
               "(10, 'A', 341, '<CONFIG_GERAL><FVIRTUAL_DIAS_PARA_BAIXA>trinta</FVIRTUAL_DIAS_PARA_BAIXA></CONFIG_GERAL>')"));
    std::unique_ptr<TCad_ContaCorrenteBoleto> c(TBase::Create<TCad_ContaCorrenteBoleto>(nullptr));
    EXPECT_TRUE(ErroDe([&] { c->LoadFromDB({Variant(9)}); })
                    .startsWith(S("Configuração de boleto inválida em CONTA_CORRENTE_BOLETO (ID 9): documento XML mal formado")));
    EXPECT_EQ(ErroDe([&] { c->LoadFromDB({Variant(10)}); }),
              S("Configuração de boleto inválida em CONTA_CORRENTE_BOLETO (ID 10): o valor \"trinta\" de "
                "FVIRTUAL_DIAS_PARA_BAIXA não é um número inteiro"));
    EXPECT_TRUE(c->DtSet()->IsEmpty());
}

TEST_F(Configuracao, TextoForaDaListaERecusadoEOCampoGuardaOValor)
{
    std::unique_ptr<TCad_ContaCorrenteBoleto> c(Nova(341, 0, 1));
    c->Campo(S("CNAB_LAYOUT"))->SetText(S("CNAB 240"));
    EXPECT_EQ(c->Campo(S("CNAB_LAYOUT"))->AsInteger(), 0);
    EXPECT_EQ(ErroDe([&] { c->Campo(S("CNAB_LAYOUT"))->SetText(S("CNAB 999")); }),
              S("\"CNAB 999\" não é um valor válido para Layout do arquivo!"));
    EXPECT_EQ(c->Campo(S("CNAB_LAYOUT"))->AsInteger(), 0);
    EXPECT_FALSE(ErroDe([&] { c->Campo(S("GERAR_PIX"))->SetText(S("Talvez")); }).isEmpty());
    EXPECT_EQ(c->Campo(S("GERAR_PIX"))->IsNull(), true);
    c->Campo(S("GERAR_PIX"))->SetText(S("Sim"));
    EXPECT_EQ(c->Campo(S("GERAR_PIX"))->AsString(), S("S"));
    EXPECT_FALSE(ErroDe([&] { c->Campo(S("TITULO_ESPECIE"))->SetText(S("XX")); }).isEmpty());
    c->Campo(S("TITULO_ESPECIE"))->SetText(S("Outros"));
    EXPECT_EQ(c->Campo(S("TITULO_ESPECIE"))->AsInteger(), 32);
    c->Campo(S("FVIRTUAL_TIPO_ENDERECO"))->SetText(S("Entrega"));
    EXPECT_EQ(c->Campo(S("FVIRTUAL_TIPO_ENDERECO"))->AsInteger(), 2);
}

TEST_F(Configuracao, DuasPrincipaisDaMesmaContaRecusadasDeContasDiferentesAceitas)
{
    const auto lSalvar = [&](int pConta) {
        std::unique_ptr<TCad_ContaCorrenteBoleto> c(Nova(pConta, 0, 0));
        c->Campo(S("PRINCIPAL"))->SetAsString(S("S"));
        const QString e = ErroDe([&] { c->Gravar(); });
        if (e.isEmpty())
            c->SendToDB();
        return e;
    };
    EXPECT_EQ(lSalvar(341), QString());
    EXPECT_EQ(lSalvar(342), QString());
    EXPECT_EQ(lSalvar(341), S("Já existe uma configuração marcada como principal!"));
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_CORRENTE_BOLETO where PRINCIPAL = 'S'")), 2);
}

TEST_F(Configuracao, SegredoSeladoNaLinhaEValorAntigoEmClaroAindaLe)
{
    const QString lSegredo = S("a+b/c%d<e&f");
    std::unique_ptr<TCad_ContaCorrenteBoleto> c(Nova(1, 1, 0));
    c->DefinirSegredo(S("WS_CLIENT_SECRET"), lSegredo);
    c->DefinirArquivoKey(S("chave.key"), QByteArray("-----BEGIN PRIVATE KEY-----\nabc\n"));
    c->Gravar();
    c->SendToDB();
    const QString lGravado = Texto(S("select WS_CLIENT_SECRET from CONTA_CORRENTE_BOLETO"));
    EXPECT_FALSE(lGravado.contains(S("a+b")));
    EXPECT_FALSE(Texto(S("select cast(WS_ARQUIVO_KEY as varchar(2000)) from CONTA_CORRENTE_BOLETO"))
                     .contains(S("PRIVATE")));
    std::unique_ptr<TCad_ContaCorrenteBoleto> l(TBase::Create<TCad_ContaCorrenteBoleto>(nullptr));
    const int lId = Inteiro(S("select ID from CONTA_CORRENTE_BOLETO"));
    l->LoadFromDB({Variant(lId)});
    EXPECT_EQ(l->Segredo(S("WS_CLIENT_SECRET")), lSegredo);
    EXPECT_EQ(l->ArquivoKey(), QByteArray("-----BEGIN PRIVATE KEY-----\nabc\n"));
    Executar(S("update CONTA_CORRENTE_BOLETO set WS_CLIENT_SECRET = 'antigo', WS_ARQUIVO_KEY = 'PEM'"));
    l->LoadFromDB({Variant(lId)});
    EXPECT_EQ(l->Segredo(S("WS_CLIENT_SECRET")), S("antigo"));
    EXPECT_EQ(l->ArquivoKey(), QByteArray("PEM"));
}

TEST_F(Configuracao, LayoutCustomizadoCopiaReusaEReverteGuardandoCopiaCompartilhada)
{
    Executar(S("update SYS_RELATORIO_ITEM set DESCRICAO = 'BOLETO PADRAO COM UM NOME BEM COMPRIDO PARA SER CORTADO "
               "NO LIMITE' where ID = 500"));
    const auto lNova = [&]() {
        std::unique_ptr<TCad_ContaCorrenteBoleto> c(Nova(341, 0, 0));
        c->Campo(S("MODELO_IMPRESSAO"))->SetAsInteger(2);
        c->Campo(S("FK_LAYOUT_DINAMICO"))->SetAsInteger(500);
        return c;
    };
    std::unique_ptr<TCad_ContaCorrenteBoleto> a = lNova();
    const qint32 lCopia = TCad_ContaCorrenteBoleto::CriarLayoutCustomizado(500);
    EXPECT_LT(lCopia, 0);
    const QString lNome = Texto(S("select DESCRICAO from SYS_RELATORIO_ITEM where ID = %1").arg(lCopia));
    EXPECT_EQ(lNome, S("** CUSTOMIZADO ** (500) BOLETO PADRAO COM UM NOME BEM COMPRIDO P").left(59));
    EXPECT_EQ(lNome.size(), 59);
    EXPECT_EQ(Inteiro(S("select RELATORIO_ORIGINAL from SYS_RELATORIO_ITEM where ID = %1").arg(lCopia)), 500);
    a->Campo(S("FK_LAYOUT_DINAMICO"))->SetAsInteger(lCopia);
    a->Gravar();
    a->SendToDB();
    std::unique_ptr<TCad_ContaCorrenteBoleto> b = lNova();
    b->Campo(S("FK_LAYOUT_DINAMICO"))->SetAsInteger(lCopia);
    b->Gravar();
    b->SendToDB();
    EXPECT_EQ(ErroDe([&] {
                  std::unique_ptr<TCad_ContaCorrenteBoleto> o = lNova();
                  o->ReverterLayoutCustom(S("FK_LAYOUT_DINAMICO"));
              }),
              S("Não é possível reverter um layout Original!"));
    // One of two sharers reverts: the copy stays for the other.
    a->ReverterLayoutCustom(S("FK_LAYOUT_DINAMICO"));
    EXPECT_EQ(a->Campo(S("FK_LAYOUT_DINAMICO"))->AsInteger(), 500);
    a->Gravar();
    a->SendToDB();
    EXPECT_EQ(Inteiro(S("select count(*) from SYS_RELATORIO_ITEM where ID = %1").arg(lCopia)), 1);
    // The last one reverts: the copy goes.
    b->ReverterLayoutCustom(S("FK_LAYOUT_DINAMICO"));
    EXPECT_EQ(Inteiro(S("select count(*) from SYS_RELATORIO_ITEM where ID = %1").arg(lCopia)), 0);
}

}  // namespace
