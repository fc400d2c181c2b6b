#include <gtest/gtest.h>

#include <QJsonObject>
#include <QRegularExpression>

#include "BaseEnvioSefaz.h"
#include "uT_TipoComumException.h"

// The emission road's harder turns against the fake authority: the NFC-e retry mode and its
// switch to offline, the barcode correction, a duplicate authorised late, documents issued
// one after another in contingency, their later sending, and the contingency decision.

namespace {

class Estrada : public BaseEnvioSefaz {
protected:
    QByteArray XmlGuardado(qint32 pNota)
    {
        return Valor(S("select first 1 XML_ARQUIVO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1 order by XML_TIPO")
                         .arg(pNota))
            .AsString()
            .toUtf8();
    }
    static QString Tag(const QByteArray &pXml, const char *pTag)
    {
        const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(QLatin1String(pTag)));
        return re.match(QString::fromUtf8(pXml)).captured(1);
    }
    QString Chave(qint32 pNota)
    {
        return Valor(S("select first 1 CHAVE_ACESSO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1").arg(pNota)).AsString();
    }
    // The service-down answer of a lot that never comes back: the connection dropped.
    static TFakeSefazNFe::TComportamento Queda()
    {
        TFakeSefazNFe::TComportamento c;
        c.Recusar = true;
        return c;
    }
    // The retry mode on: three attempts, automatic offline contingency, a dropped connection
    // counting as one of the mapped network errors.
    void RetentativasNFCe(bool pContingenciaAuto = true)
    {
        WebServiceFiscal(S("NFCeUtilizarConfigPessoal=S\r\nTentativas=3\r\nIntervaloTentativas=2500\r\n"
                           "NFCeContigenciaAutomatico=%1\r\nNFCeErrosMapeados=12002,Falha de comunicacao,%2\r\n"
                           "NFCeContigenciaJustificativa=SEFAZ SEM RESPOSTA NA REDE DA LOJA\r\n")
                             .arg(pContingenciaAuto ? S("S") : S("N"), FErroQueda));
    }
    // What the HTTP layer says of a connection dropped by the authority, read once.
    QString FErroQueda = S("Empty reply from server");
};

}  // namespace

// An NFC-e whose lot the authority drops three times, with three attempts and automatic
// contingency, the shop in RJ: after the third attempt it is switched offline and issued
// offline in the same call, stored as an NFC-e of kind 14; every attempt is logged.
TEST_F(Estrada, NFCeTresFalhasMapeadasEmitidaOffLineNaMesmaChamada)
{
    EmpresaNoEstado("RJ");
    RetentativasNFCe();
    const qint32 n = NotaPadrao();
    FazerNFCe(n);
    Fake.SetProximosLotes({Queda(), Queda(), Queda()});
    ASSERT_EQ(Emitir(n), S("<sem erro>"));
    EXPECT_EQ(Fake.Lotes(), 3);
    EXPECT_EQ(Fake.ChavesAutorizadas(), QStringList());
    EXPECT_EQ(Coluna(n, "NFE_FORMA_EMISSAO"), S("7"));
    EXPECT_EQ(Coluna(n, "NFE_FORMA_EMISSAO_STATUS"), S("1"));
    EXPECT_EQ(Coluna(n, "CONTIGENCIA_MOTIVO"), S("SEFAZ SEM RESPOSTA NA REDE DA LOJA"));
    EXPECT_EQ(Coluna(n, "CONTIGENCIA_TENTATIVA_ERRO").count(S("Erro :")), 3);
    EXPECT_EQ(Guardado(n), S("14:"));
    const QByteArray lXml = XmlGuardado(n);
    EXPECT_EQ(Tag(lXml, "tpEmis"), S("9"));
    EXPECT_EQ(Tag(lXml, "xJust"), S("SEFAZ SEM RESPOSTA NA REDE DA LOJA"));
    // Two waits between the attempts and one after the switch; no consultation pause.
    EXPECT_EQ(FEsperas, (QList<int>{2500, 2500, 2500}));
    EXPECT_EQ(Fake.Problemas(), QStringList());
}

// The retry mode where it cannot end offline or is not asked to: the attempts' log, newest
// first, is raised and nothing is stored.
TEST_F(Estrada, NFCeRetentativasEsgotadasLevantamOLog)
{
    struct Caso {
        const char *nome;
        const char *uf;
        bool contingenciaAuto;
        int lotes;
    };
    const Caso kCasos[] = {
        {"EstadoSemOffLine", "RS", true, 3},
        {"SemContingenciaAutomatica", "RJ", false, 3},
    };
    int lPedido = 20;
    for (const Caso &k : kCasos) {
        SCOPED_TRACE(k.nome);
        EmpresaNoEstado(k.uf);
        RetentativasNFCe(k.contingenciaAuto);
        const qint32 n = NotaPadrao(++lPedido, 1000 + lPedido);
        FazerNFCe(n);
        const int lAntes = Fake.Lotes();
        Fake.SetProximosLotes({Queda(), Queda(), Queda()});
        const QString lErro = Emitir(n);
        EXPECT_EQ(Fake.Lotes() - lAntes, k.lotes);
        EXPECT_TRUE(lErro.startsWith(S("Tentativa 3 - "))) << lErro.toStdString();
        EXPECT_LT(lErro.indexOf(S("Tentativa 2 - ")), lErro.indexOf(S("Tentativa 1 - ")));
        EXPECT_EQ(Guardado(n), QString());
        EXPECT_EQ(Coluna(n, "NFE_FORMA_EMISSAO"), S("0"));
    }
}

// An error that is not one of the mapped ones ends the retry mode at the first attempt.
TEST_F(Estrada, NFCeErroNaoMapeadoNaoRepete)
{
    RetentativasNFCe();
    const qint32 n = NotaPadrao();
    FazerNFCe(n);
    Fake.SetRejeicao(778, S("Rejeicao: Informado NCM inexistente"));
    const QString lErro = Emitir(n);
    EXPECT_TRUE(lErro.startsWith(S("Tentativa 1 - "))) << lErro.toStdString();
    EXPECT_TRUE(lErro.contains(S("NCM inexistente")));
    EXPECT_EQ(Fake.Lotes(), 1);
    EXPECT_EQ(FEsperas, QList<int>());
}

// Barcode rejections: the first one corrects the products and sends again in the same call;
// the second ends the call with the authority's error, nothing stored.
TEST_F(Estrada, CodigoDeBarrasRejeitadoCorrigidoUmaVez)
{
    struct Caso {
        int cStat;
        const char *motivo;
    };
    const Caso kCasos[] = {
        {890, "Rejeicao: GTIN do produto nao cadastrado no CCG"},
        {891, "Rejeicao: GTIN da unidade tributavel nao cadastrado"},
        {892, "Rejeicao: Informado GTIN de produto no campo de unidade tributavel"},
        {894, "Rejeicao: NCM informado diverge do NCM do GTIN no CCG"},
    };
    int lPedido = 30;
    for (const Caso &k : kCasos) {
        SCOPED_TRACE(k.cStat);
        const qint32 n = NotaPadrao(++lPedido, 1000 + lPedido);
        const int lAntes = Fake.Lotes();
        Fake.SetRejeicao(k.cStat, S(k.motivo));
        const QString lErro = Emitir(n);
        EXPECT_TRUE(lErro.startsWith(S("Sefaz retornou seguinte erro:"))) << lErro.toStdString();
        EXPECT_TRUE(lErro.contains(S(k.motivo))) << lErro.toStdString();
        EXPECT_EQ(Fake.Lotes() - lAntes, 2);
        EXPECT_EQ(Guardado(n), QString());
        EXPECT_EQ(Coluna(n, "CONTIGENCIA_TENTATIVA_ERRO").count(S("Erro :")), 2);
    }
    // A rejection of the first lot only: corrected and then authorised in the same call.
    Fake.SetRejeicao(0, QString());
    const qint32 n = NotaPadrao(++lPedido, 1000 + lPedido);
    TFakeSefazNFe::TComportamento c;
    c.CStat = 890;
    c.Motivo = S("Rejeicao: GTIN do produto nao cadastrado no CCG");
    Fake.SetProximosLotes({c});
    ASSERT_EQ(Emitir(n), S("<sem erro>"));
    EXPECT_EQ(Fake.ChavesAutorizadas().size(), 1);
    EXPECT_TRUE(Guardado(n).startsWith(S("0:")));
}

// A duplicate (204) of a document the authority reports authorised late (150): stored with
// the consultation's protocol as an issued document.
TEST_F(Estrada, DuplicidadeAutorizadaForaDoPrazoGuardaOProtocolo)
{
    NotaPadrao(9, 999);
    const qint32 n = NotaPadrao();
    ASSERT_EQ(Emitir(n), S("<sem erro>"));
    const QString lChave = Fake.ChavesAutorizadas().first();
    Executar(S("delete from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1").arg(n));
    Fake.SetAutorizacaoForaDoPrazo(true);
    ASSERT_EQ(Emitir(n), S("<sem erro>"));
    EXPECT_EQ(Guardado(n), S("0:") + Fake.ProtocoloDaChave(lChave));
    EXPECT_EQ(Tag(XmlGuardado(n), "cStat"), S("150"));
    EXPECT_EQ(Fake.Problemas(), QStringList());
}

// An NFC-e the authority does not know, answered with a late issue time (704): the time goes
// one minute back and it is sent again; the second 704 ends the call.
TEST_F(Estrada, NFCeHorarioAtrasadoCorrigidoUmaVez)
{
    NotaPadrao(9, 999);
    const qint32 n = NotaPadrao();
    FazerNFCe(n);
    Executar(S("update NOTA_FISCAL set DATA_HORA_EMISSAO = dateadd(-3 day to current_timestamp) where ID = %1").arg(n));
    Fake.SetRejeicao(704, S("Rejeicao: NFC-e com Data-Hora de emissao atrasada"));
    // Without a retry settings file the NFC-e road keeps its default of three attempts: the
    // unmapped error comes back in the attempts' log.
    const QString lErro = Emitir(n);
    EXPECT_TRUE(lErro.contains(S("Sefaz retornou seguinte erro:"))) << lErro.toStdString();
    EXPECT_EQ(Fake.Lotes(), 2);
    EXPECT_EQ(Fake.Consultas(), 2);
    EXPECT_EQ(Inteiro(S("select iif(DATA_HORA_EMISSAO > dateadd(-10 minute to current_timestamp), 1, 0) from NOTA_FISCAL "
                        "where ID = %1")
                          .arg(n)),
              1);
    EXPECT_EQ(Guardado(n), QString());
}

// Three documents issued one after another in contingency, only the first with a
// justification: all three carry its justification and the time the company entered
// contingency, and the operator is not asked.
TEST_F(Estrada, TresDocumentosEmContingenciaHerdamJustificativaEEntrada)
{
    QStringList lPerguntas;
    TPortaMensagem::SetDigitar([&](const QString &t, const QString &, QString &) {
        lPerguntas << t;
        return false;
    });
    QList<qint32> lNotas;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const qint32 n = NotaPadrao(10 + i, 1001 + i);
        Executar(S("update NOTA_FISCAL set NFE_FORMA_EMISSAO = 4, CONTIGENCIA_MOTIVO = %1 where ID = %2")
                     .arg(i == 0 ? S("'SEFAZ FORA DO AR DESDE CEDO'") : S("null"))
                     .arg(n));
        ASSERT_EQ(Emitir(n), S("<sem erro>"));
        lNotas << n;
    }
    EXPECT_EQ(lPerguntas, QStringList());
    const QByteArray lPrimeiro = XmlGuardado(lNotas[0]);
    ASSERT_FALSE(Tag(lPrimeiro, "dhCont").isEmpty());
    for (qint32 n : lNotas) {
        const QByteArray x = XmlGuardado(n);
        EXPECT_EQ(Tag(x, "xJust"), S("SEFAZ FORA DO AR DESDE CEDO"));
        EXPECT_EQ(Tag(x, "dhCont"), Tag(lPrimeiro, "dhCont"));
        EXPECT_EQ(Coluna(n, "NFE_FORMA_EMISSAO_STATUS"), S("1"));
    }
    EXPECT_EQ(Sefaz.Quantidade(), 0);
}

// A justification under 15 characters: the operator is asked until one is long enough.
TEST_F(Estrada, JustificativaCurtaPerguntaDeNovo)
{
    const qint32 n = NotaPadrao();
    Executar(S("update NOTA_FISCAL set NFE_FORMA_EMISSAO = 4, CONTIGENCIA_MOTIVO = 'SEM REDE' where ID = %1").arg(n));
    QStringList lRespostas{S("  curto demais  "), S("Sefaz fora do ar hoje")};
    QStringList lPerguntas;
    TPortaMensagem::SetDigitar([&](const QString &t, const QString &p, QString &v) {
        lPerguntas << t + S(" / ") + p;
        v = lRespostas.takeFirst();
        return true;
    });
    ASSERT_EQ(Emitir(n), S("<sem erro>"));
    EXPECT_EQ(lPerguntas, QStringList(2, S("Digite o Motivo do modo de Contingência (15 Caracteres)! / Contingência - Motivo :")));
    EXPECT_EQ(FAvisos.count(S("Motivo do modo de Contingência deve ter 15 Caracteres !")), 1);
    EXPECT_EQ(Tag(XmlGuardado(n), "xJust"), S("SEFAZ FORA DO AR HOJE"));
    // Given up: nothing issued, the invoice as it was.
    const qint32 m = NotaPadrao(11, 1002);
    Executar(S("update NOTA_FISCAL set NFE_FORMA_EMISSAO = 1, CONTIGENCIA_MOTIVO = null where ID = %1").arg(m));
    Executar(S("delete from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1").arg(n));
    TPortaMensagem::SetDigitar([](const QString &, const QString &, QString &) { return false; });
    EXPECT_EQ(Emitir(m), S("Motivo do modo de Contingência deve ter 15 Caracteres !"));
    EXPECT_EQ(Guardado(m), QString());
}

// Sending what was kept in contingency: a normal invoice is left alone, an FS document is
// sent and marked sent, and an FS-DA one the authority refuses is reported at the end,
// after the FS one was committed.
TEST_F(Estrada, EnviarContigenciaSoPendentesEFalhasJuntas)
{
    const qint32 lNormal = NotaPadrao(10, 1001);
    ASSERT_EQ(Emitir(lNormal), S("<sem erro>"));
    const qint32 lFs = NotaPadrao(11, 1002);
    const qint32 lFsda = NotaPadrao(12, 1003);
    const qint32 lFs2 = NotaPadrao(13, 1004);
    for (qint32 n : {lFs, lFsda, lFs2}) {
        Executar(S("update NOTA_FISCAL set NFE_FORMA_EMISSAO = %1, CONTIGENCIA_MOTIVO = 'SEFAZ FORA DO AR DESDE CEDO' "
                   "where ID = %2")
                     .arg(n == lFsda ? 4 : 1)
                     .arg(n));
        ASSERT_EQ(Emitir(n), S("<sem erro>"));
    }
    ASSERT_EQ(Fake.ChavesAutorizadas().size(), 1);
    TFakeSefazNFe::TComportamento lRecusa;
    lRecusa.CStat = 539;
    lRecusa.Motivo = S("Rejeicao: Duplicidade de NF-e com diferenca na Chave de Acesso");
    Fake.SetComportamentoChave(Chave(lFsda), lRecusa);
    const int lAntes = Fake.Lotes();
    for (qint32 n : {lNormal, lFsda, lFs, lFs2})
        Driver().NotaAdd(n);
    const QString lErro = Erro([&] { Driver().EnviarContigencia(); });
    EXPECT_TRUE(lErro.startsWith(S("Erro ao tentar Enviar Nota\rNro:%1\rErro:").arg(lFsda))) << lErro.toStdString();
    EXPECT_TRUE(lErro.contains(S("Duplicidade de NF-e com diferenca"))) << lErro.toStdString();
    EXPECT_EQ(lErro.count(S("Erro ao tentar Enviar Nota")), 1);
    EXPECT_EQ(Fake.Lotes() - lAntes, 3);
    EXPECT_EQ(Coluna(lNormal, "NFE_FORMA_EMISSAO_STATUS"), S("0"));
    EXPECT_EQ(Coluna(lFsda, "NFE_FORMA_EMISSAO_STATUS"), S("1"));
    EXPECT_EQ(Guardado(lFsda), S("0:"));
    for (qint32 n : {lFs, lFs2}) {
        EXPECT_EQ(Coluna(n, "NFE_FORMA_EMISSAO_STATUS"), S("2"));
        EXPECT_EQ(Guardado(n), S("0:") + Fake.ProtocoloDaChave(Chave(n)));
    }
    EXPECT_TRUE(Driver().NotasId().isEmpty());
    EXPECT_EQ(Fake.Problemas(), QStringList());
}

// The contingency decision with the service paralysed, one row per situation: what the
// invoice's form becomes, and what the dialog offered (empty: not shown).
TEST_F(Estrada, DecisaoDeContingencia)
{
    struct Caso {
        const char *nome;
        const char *uf;
        bool nfce;
        bool internet;
        const char *antes;        // statements before the check; %1 the invoice, %2 an issued one
        const char *fornecedor;   // the vendor's answer as JSON; null: no answer
        const char *forma;        // NFE_FORMA_EMISSAO after the check
        QList<TNFEFormaEmissao> oferecidas;
        const char *toast;
    };
    using L = QList<TNFEFormaEmissao>;
    const Caso kCasos[] = {
        {"SemInternetNFCeRJ", "RJ", true, false, "", nullptr, "7", L{},
         "NFC-E emitida em contigencia por falha na conexão de internet"},
        {"RSNFCeSemOffLine", "RS", true, true, "", nullptr, "4", L{NFEFrmEms_Normal, NFEFrmEms_FS, NFEFrmEms_FSDA, NFEFrmEms_SVC_AN},
         nullptr},
        {"BANFeSvcRs", "BA", false, true, "", nullptr, "4", L{NFEFrmEms_Normal, NFEFrmEms_FS, NFEFrmEms_FSDA, NFEFrmEms_SVC_RS},
         nullptr},
        {"UltimaNotaEmSvcAn", "SP", false, true,
         "update NOTA_FISCAL set NFE_FORMA_EMISSAO = 5, CONTIGENCIA_MOTIVO = 'SEFAZ SP PARADA DESDE CEDO' where ID = %2",
         nullptr, "5", L{}, "NF-E emitida em contigencia: SEFAZ SP PARADA DESDE CEDO"},
        {"TentativaJaRegistrada", "SP", false, true, "update NOTA_FISCAL set CONTIGENCIA_TENTATIVA = -1 where ID = %1", nullptr,
         "0", L{}, nullptr},
        {"FornecedorDizNormal", "SP", false, true, "", "{\"nfe_forma_emissao\": 0, \"motivo_contingencia\": \"\"}", "4",
         L{NFEFrmEms_Normal, NFEFrmEms_FS, NFEFrmEms_FSDA, NFEFrmEms_SVC_AN}, nullptr},
        {"FornecedorDizSvcAn", "SP", false, true, "",
         "{\"nfe_forma_emissao\": 5, \"motivo_contingencia\": \"SEFAZ SP EM MANUTENCAO PROGRAMADA\"}", "5", L{}, nullptr},
    };
    Fake.SetStatusServico(108);
    int lPedido = 40;
    for (const Caso &k : kCasos) {
        SCOPED_TRACE(k.nome);
        EmpresaNoEstado(k.uf);
        // An issued invoice of the company, so that the last one is this one.
        Fake.SetStatusServico(107);
        Executar(S("update PARAMETROS set NFE_CONSULTA_STATUS = null, NFCE_CONSULTA_STATUS = null"));
        const qint32 lEmitida = NotaPadrao(++lPedido, 1000 + lPedido);
        if (k.nfce)
            FazerNFCe(lEmitida);
        Executar(S("update NOTA_FISCAL set NFE_FORMA_EMISSAO = %1, CONTIGENCIA_MOTIVO = 'SEFAZ FORA DO AR DESDE CEDO' "
                   "where ID = %2").arg(k.nfce ? 7 : 1).arg(lEmitida));
        ASSERT_EQ(Emitir(lEmitida), S("<sem erro>"));
        Executar(S("update NOTA_FISCAL set NFE_FORMA_EMISSAO = 0 where ID = %1").arg(lEmitida));
        Fake.SetStatusServico(108);
        const qint32 n = NotaPadrao(++lPedido, 1000 + lPedido);
        if (k.nfce)
            FazerNFCe(n);
        for (const QString &c : Sql(k.antes, n, lEmitida).split(S("; "), Qt::SkipEmptyParts))
            Executar(c);
        SetGInternetStatus(k.internet);
        L lOferecidas;
        TOtr_NotaFiscalNFEContigencia::Dialogo() = [&](TEscolhaContingencia &e) {
            lOferecidas = e.Formas;
            e.Escolhida = NFEFrmEms_FSDA;
            return true;
        };
        const QByteArray lFornecedor = k.fornecedor ? QByteArray(k.fornecedor) : QByteArray();
        TOtr_NotaFiscalNFEContigencia::Fornecedor() = [&](const QString &, QJsonDocument &d) {
            if (lFornecedor.isEmpty())
                return false;
            d = QJsonDocument::fromJson(lFornecedor);
            return true;
        };
        FToasts.clear();
        TOtr_NotaFiscalNFEContigencia::VerificaStatusNfe(
            n, k.nfce ? NFMod_Nota_Fiscal_Eletronica_Consumidor_Final : NFMod_Nota_Fiscal_Eletronica);
        SetGInternetStatus(true);
        EXPECT_EQ(Coluna(n, "NFE_FORMA_EMISSAO"), S(k.forma));
        EXPECT_EQ(lOferecidas, k.oferecidas);
        EXPECT_EQ(FToasts, k.toast ? QStringList{S(k.toast)} : QStringList());
        Executar(S("update NOTA_FISCAL set NFE_FORMA_EMISSAO = 0 where ID = %1").arg(n));
    }
}

// Forms of issue a company's state does not serve.
TEST_F(Estrada, SvcAnNaBahiaRecusada)
{
    EmpresaNoEstado("BA");
    const qint32 n = NotaPadrao();
    Executar(S("update NOTA_FISCAL set NFE_FORMA_EMISSAO = 5, CONTIGENCIA_MOTIVO = 'SEFAZ FORA DO AR DESDE CEDO' "
               "where ID = %1")
                 .arg(n));
    const QString lErro = Emitir(n);
    EXPECT_TRUE(lErro.startsWith(S("Sefaz Virtual Ambiente Nacional (SVAN),só pode ser usado pelos seguintes estados:\r "
                                   "Acre")))
        << lErro.toStdString();
    EXPECT_EQ(Guardado(n), QString());
    EXPECT_EQ(Fake.Lotes(), 0);
}

// The customer's notice after an authorisation goes through the hook the e-mail and WhatsApp
// sending installs (none yet: then nothing happens); a failing notice is a warning and the
// issued document stays.
TEST_F(Estrada, AvisoAoClienteDepoisDaAutorizacao)
{
    QStringList lAvisos;
    TExp_NotaFiscalEletronica::AvisarCliente() = [&](qint32 pNota, const QString &pEMail, bool pWhatsApp) {
        lAvisos << S("%1|%2|%3").arg(pNota).arg(pEMail).arg(pWhatsApp ? S("whatsapp") : S("e-mail"));
        if (pWhatsApp)
            throw TExceptionValidacao(S("Telefone sem WhatsApp"));
    };
    const qint32 a = NotaPadrao(10, 1001);
    const qint32 b = NotaPadrao(11, 1002);
    ASSERT_EQ(Emitir(a), S("<sem erro>"));
    Driver().NotaAdd(b);
    EXPECT_EQ(Erro([&] { Driver().Enviar(true); }), S("<sem erro>"));
    TExp_NotaFiscalEletronica::AvisarCliente() = {};
    EXPECT_EQ(lAvisos, (QStringList{S("%1||e-mail").arg(a), S("%1||whatsapp").arg(b)}));
    EXPECT_TRUE(FAvisos.contains(S("Não foi possivel enviar a NFC-e via WhatsApp!\rErro: Telefone sem WhatsApp")))
        << FAvisos.join(S(" | ")).toStdString();
    EXPECT_TRUE(Guardado(b).startsWith(S("0:")));
    // Without the hook the road issues and tells nobody.
    const qint32 c = NotaPadrao(12, 1003);
    ASSERT_EQ(Emitir(c), S("<sem erro>"));
    EXPECT_EQ(lAvisos.size(), 2);
}
