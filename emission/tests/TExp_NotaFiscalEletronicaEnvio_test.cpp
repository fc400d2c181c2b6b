#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>

#include "BaseEnvioSefaz.h"
#include "notafiscal/TOtr_NotaFiscalSetNumero.h"
#include "config/settings/TSysCfgGeral.h"

// The emission road against the fake SEFAZ authority: checks, numbering, the form of issue,
// sending, the answer, the attempt log, the duplicate consultation and the stored XML.

namespace {

class Envio : public BaseEnvioSefaz {};

}  // namespace

// A waiting invoice is numbered, built, signed, sent and authorised; its XML of kind 0 is
// stored with the authority's protocol and the order is not touched by a second issue.
TEST_F(Envio, NotaAutorizadaGuardadaComProtocolo)
{
    const qint32 n = NotaPadrao();
    ASSERT_EQ(Emitir(n), S("<sem erro>"));
    EXPECT_EQ(Fake.Problemas(), QStringList());
    ASSERT_EQ(Fake.ChavesAutorizadas().size(), 1);
    const QString lChave = Fake.ChavesAutorizadas().first();
    EXPECT_EQ(Guardado(n), S("0:") + Fake.ProtocoloDaChave(lChave));
    EXPECT_EQ(Coluna(n, "STATUS"), S("1"));
    EXPECT_EQ(Valor(S("select CHAVE_ACESSO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1").arg(n)).AsString(), lChave);
    const QByteArray lXml =
        Valor(S("select XML_ARQUIVO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1").arg(n)).AsString().toUtf8();
    EXPECT_TRUE(lXml.contains("<nfeProc")) << lXml.left(200).constData();
    EXPECT_TRUE(lXml.contains("<nProt>" + Fake.ProtocoloDaChave(lChave).toUtf8() + "</nProt>"));
    EXPECT_TRUE(Driver().NotasId().isEmpty());
    // The same invoice again: refused by the checks, nothing sent.
    EXPECT_EQ(Emitir(n), S("Não foi possivel gerar NFe!"));
    EXPECT_TRUE(FAvisos.contains(S("Erro na Nota ID:%1: Nota Fiscal já emitida!").arg(n)));
    EXPECT_EQ(Fake.ChavesAutorizadas().size(), 1);
}

// A refusal leaves no stored XML, keeps the number, and logs each failed transmission
// newest first on the invoice, committed though the issue was rolled back.
TEST_F(Envio, RejeicaoRegistraTentativaEDesfazEmissao)
{
    const qint32 n = NotaPadrao();
    Fake.SetRejeicao(539, S("Rejeicao: Duplicidade de NF-e com diferenca na Chave de Acesso"));
    const QString lErro = Emitir(n);
    EXPECT_TRUE(lErro.startsWith(S("Sefaz retornou seguinte erro:"))) << lErro.toStdString();
    EXPECT_TRUE(lErro.contains(S("Duplicidade de NF-e com diferenca"))) << lErro.toStdString();
    EXPECT_EQ(Guardado(n), QString());
    const QString lNumero = Coluna(n, "NRO_NOTA");
    EXPECT_EQ(Coluna(n, "CONTIGENCIA_TENTATIVA"), S("-1"));
    const QString lPrimeira = Coluna(n, "CONTIGENCIA_TENTATIVA_ERRO");
    EXPECT_TRUE(lPrimeira.startsWith(S("Erro :"))) << lPrimeira.toStdString();
    Fake.SetRejeicao(778, S("Rejeicao: Informado NCM inexistente"));
    Emitir(n);
    const QString lDuas = Coluna(n, "CONTIGENCIA_TENTATIVA_ERRO");
    EXPECT_TRUE(lDuas.endsWith(lPrimeira)) << lDuas.toStdString();
    EXPECT_LT(lDuas.indexOf(S("NCM inexistente")), lDuas.indexOf(S("Duplicidade de NF-e com diferenca")));
    EXPECT_EQ(Coluna(n, "NRO_NOTA"), lNumero);
    EXPECT_EQ(Guardado(n), QString());
}

// An authorised document whose storage was lost: the authority answers the next sending
// with 204, the consultation finds the authorisation, and its protocol is stored.
TEST_F(Envio, DuplicidadeDeNotaAutorizadaGuardaOProtocoloDaConsulta)
{
    // An invoice whose id is not its number: its key's numeric code is the same at each build.
    NotaPadrao(9, 999);
    const qint32 n = NotaPadrao();
    ASSERT_EQ(Emitir(n), S("<sem erro>"));
    const QString lChave = Fake.ChavesAutorizadas().first();
    Executar(S("delete from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1").arg(n));
    ASSERT_EQ(Emitir(n), S("<sem erro>"));
    EXPECT_EQ(Fake.Consultas(), 1);
    EXPECT_EQ(Fake.ChavesAutorizadas().size(), 1);
    EXPECT_EQ(Guardado(n), S("0:") + Fake.ProtocoloDaChave(lChave));
    EXPECT_EQ(FEsperas, QList<int>{1000});
    EXPECT_EQ(Fake.Problemas(), QStringList());
}

// A late issue time (704) for a document the authority does not know: the issue time goes one
// minute back and the document is sent once more; the same answer then ends the call.
TEST_F(Envio, HorarioAtrasadoCorrigidoUmaVez)
{
    NotaPadrao(9, 999);
    const qint32 n = NotaPadrao();
    Executar(S("update NOTA_FISCAL set DATA_HORA_EMISSAO = dateadd(-3 day to current_timestamp) where ID = %1").arg(n));
    Fake.SetRejeicao(704, S("Rejeicao: NFC-e com Data-Hora de emissao atrasada"));
    const QString lErro = Emitir(n);
    EXPECT_TRUE(lErro.startsWith(S("Sefaz retornou seguinte erro:"))) << lErro.toStdString();
    EXPECT_EQ(Fake.Consultas(), 2);
    EXPECT_EQ(Inteiro(S("select iif(DATA_HORA_EMISSAO > dateadd(-10 minute to current_timestamp), 1, 0) from NOTA_FISCAL "
                        "where ID = %1")
                          .arg(n)),
              1);
    EXPECT_EQ(Guardado(n), QString());
    EXPECT_EQ(Coluna(n, "CONTIGENCIA_TENTATIVA_ERRO").count(S("Erro :")), 2);
}

// Checks before issue, in their order: each refusal names the invoice and leaves it as it was.
TEST_F(Envio, ChecagensAntesDaEmissao)
{
    struct Caso {
        const char *nome;
        const char *sql;  // %1: the invoice
        const char *mensagem;
    };
    const Caso kCasos[] = {
        {"EmpresaInativa", "update CADASTRO set STATUS = 0 where ID = 21",
         "A Empresa não se encontra ativa, por isso não poderá gerar nota!"},
        {"DocumentoGenerico", "update CADASTRO set CNPJ_CPF = '99.999.999/9999-62' where ID = 31",
         "O Cadastro está com CNPJ/CPF em branco ou invalido!"},
        {"Modelo01", "update NOTA_FISCAL set MODELO_DOC_FISCAL = 0 where ID = %1",
         "Modelo de Documento Fiscal Incompatível:01"},
        {"EmissaoDeTerceiros", "update NOTA_FISCAL set EMISSAO_TIPO = 1 where ID = %1",
         "Só é permitido imprimir notas de emissão própria!"},
        {"NFCeFinalidade", "update NOTA_FISCAL set MODELO_DOC_FISCAL = 33, OPERACAO_FINALIDADE = 0 where ID = %1",
         "Para NFc-e a Finalidade Obrigatoriamente tem que ser Uso e Consumo!"},
        {"NFCeFrete",
         "update NOTA_FISCAL set MODELO_DOC_FISCAL = 33, OPERACAO_FINALIDADE = 1, INDICACAO_PRESENCA = 1, "
         "FRETE_POR_CONTA = 0 where ID = %1",
         "Quando o \"Frete por Conta\" for diferente de \"Sem Frete\", a Indicação de Presença deve ser \"4 - NFC-e em "
         "operação com entrega a Domicílio\" !"},
        {"NFCePresencaNaoPresencial",
         "update NOTA_FISCAL set MODELO_DOC_FISCAL = 33, OPERACAO_FINALIDADE = 1, INDICACAO_PRESENCA = 2, "
         "FRETE_POR_CONTA = 4 where ID = %1",
         "Para NFc-e a Indicação de Presença Obrigatoriamente tem que ser: 1 - Operação Presencial; 4 - NFC-e em "
         "operação com entrega a Domicílio;"},
        {"NFCeEntregaAoClientePadrao",
         "update NOTA_FISCAL_ITEM set FRETE_VALOR = 10 where FK_NOTA_FISCAL = %1; update NOTA_FISCAL set "
         "MODELO_DOC_FISCAL = 33, OPERACAO_FINALIDADE = 1, INDICACAO_PRESENCA = 4, FRETE_POR_CONTA = 0 where ID = %1",
         "NFCE de entrega a domicilio necessita de cliente indicado no pedido."},
        {"NFePresenca4", "update NOTA_FISCAL set INDICACAO_PRESENCA = 4 where ID = %1",
         "Para NF-e a Indicação de Presença não pode ser: 4 - NFC-e em operação com entrega a Domicílio"},
        {"SoTerceiros", "update TIPO_PEDIDO set NOTA_FISCAL_IMPRIME = 'N' where ID = 1",
         "Tipo de Pedido referente a somente Nota de Terceiros!"},
        {"NaoContribuinte",
         "update CADASTRO set CONTRIBUINTE_ICMS = 9 where ID = 31; update NOTA_FISCAL set OPERACAO_FINALIDADE = 0 "
         "where ID = %1",
         "Para cliente não contribuinte, a nota deve ser de Uso e Consumo!"},
        {"PagamentoUmCentavoAMenos",
         "delete from NOTA_FISCAL_PAGAMENTO where FK_NOTA_FISCAL = %1; insert into NOTA_FISCAL_PAGAMENTO (ID, "
         "FK_NOTA_FISCAL, VALOR) select 9001, ID, TOTAL_NOTA - 0.01 from NOTA_FISCAL where ID = %1",
         "O total de pagamentos diverge do valor da nota!"},
    };
    // The invoices' customer is the default one: only the NFC-e delivery cares.
    const qint32 lClientePadrao = GSysCfg()->Geral()->CfgDefault()->ClienteId;
    GSysCfg()->Geral()->CfgDefault()->ClienteId = 31;
    int lPedido = 40;
    for (const Caso &k : kCasos) {
        SCOPED_TRACE(k.nome);
        const qint32 n = NotaPadrao(++lPedido, 2000 + lPedido);
        const QString lNumero = Coluna(n, "NRO_NOTA");
        for (const QString &c : Sql(k.sql, n).split(S("; ")))
            Executar(c);
        EXPECT_EQ(Erro([&] { Driver().ValidarNota(n); }).toStdString(), std::string(k.mensagem));
        EXPECT_EQ(Coluna(n, "STATUS"), S("0"));
        EXPECT_EQ(Coluna(n, "NRO_NOTA"), lNumero);
        // Back to an issuable state for the next case.
        Executar(S("update CADASTRO set STATUS = 1, CONTRIBUINTE_ICMS = 1 where ID = 21"));
        Executar(S("update CADASTRO set CNPJ_CPF = '11.444.777/0001-61', CONTRIBUINTE_ICMS = 1 where ID = 31"));
        Executar(S("update TIPO_PEDIDO set NOTA_FISCAL_IMPRIME = 'S' where ID = 1"));
    }
    GSysCfg()->Geral()->CfgDefault()->ClienteId = lClientePadrao;
    EXPECT_EQ(Fake.ChavesAutorizadas(), QStringList());
}

TEST_F(Envio, ModeloNaoConfiguradoRecusado)
{
    const qint32 n = NotaPadrao();
    GSysCfg()->Geral()->Fiscal()->NotaFiscalModelo55 = false;
    EXPECT_EQ(Erro([&] { Driver().ValidarNota(n); }),
              S("Sistema não configurado para geração deste modelo de nota! Modelo:55"));
}

// Payments that add up to the total plus the change pass; an invoice already numbered is not
// numbered again.
TEST_F(Envio, PagamentosComTrocoENotaJaNumerada)
{
    const qint32 n = NotaPadrao();
    Executar(S("update NOTA_FISCAL set TOTAl_PAGAMENTO_TROCO = 20 where ID = %1").arg(n));
    Executar(S("delete from NOTA_FISCAL_PAGAMENTO where FK_NOTA_FISCAL = %1").arg(n));
    Executar(S("insert into NOTA_FISCAL_PAGAMENTO (ID, FK_NOTA_FISCAL, VALOR) select 9001, ID, TOTAL_NOTA + 20 "
               "from NOTA_FISCAL where ID = %1")
                 .arg(n));
    EXPECT_EQ(Erro([&] { Driver().ValidarNota(n); }), S("<sem erro>"));
    EXPECT_EQ(Coluna(n, "STATUS"), S("1"));
    const QString lNumero = Coluna(n, "NRO_NOTA");
    EXPECT_EQ(Erro([&] { Driver().ValidarNota(n); }), S("<sem erro>"));
    EXPECT_EQ(Coluna(n, "NRO_NOTA"), lNumero);
}

// The first of two queued invoices refused: a warning for it, the second is issued.
TEST_F(Envio, PrimeiraRecusadaSegundaEmitida)
{
    const qint32 a = NotaPadrao(10, 1001);
    const qint32 b = NotaPadrao(11, 1002);
    Executar(S("update NOTA_FISCAL set EMISSAO_TIPO = 1 where ID = %1").arg(a));
    Driver().NotaAdd(a);
    Driver().NotaAdd(b);
    EXPECT_EQ(Erro([&] { Driver().Enviar(); }), S("<sem erro>"));
    EXPECT_TRUE(FAvisos.contains(S("Erro na Nota ID:%1: Só é permitido imprimir notas de emissão própria!").arg(a)))
        << FAvisos.join(S(" | ")).toStdString();
    EXPECT_EQ(Guardado(a), QString());
    EXPECT_TRUE(Guardado(b).startsWith(S("0:")));
}

// Forms of issue the road refuses, with the company in São Paulo.
TEST_F(Envio, FormasDeEmissaoRecusadas)
{
    struct Caso {
        int forma;
        const char *inicio;
    };
    const Caso kCasos[] = {
        // Refused by the numbering of SCAN already.
        {2, "Contingencia SCAN foi desativada pelo Sefaz Nacional!"},
        {3, "Erro na definação da Forma de Emissão"},
        {6, "Sefaz Virtual do Rio Grande do Sul (SVCRS), só pode ser usado pelos seguintes estados:\rAmazonas"},
        {7, "Forma de emissão off-line Somente compativel com NFC-e!"},
    };
    int lPedido = 60;
    for (const Caso &k : kCasos) {
        SCOPED_TRACE(k.forma);
        const qint32 n = NotaPadrao(++lPedido, 3000 + lPedido);
        Executar(S("update NOTA_FISCAL set NFE_FORMA_EMISSAO = %1, CONTIGENCIA_MOTIVO = 'SEFAZ FORA DO AR DESDE CEDO' "
                   "where ID = %2")
                     .arg(k.forma)
                     .arg(n));
        FAvisos.clear();
        const QString lErro = Emitir(n);
        const QString lVisto = FAvisos.join(S(" | ")) + S(" | ") + lErro;
        EXPECT_TRUE(lVisto.contains(S(k.inicio))) << lVisto.toStdString();
        EXPECT_EQ(Guardado(n), QString());
    }
    EXPECT_EQ(Fake.ChavesAutorizadas(), QStringList());
}

// FS-DA: nothing is sent; the document is signed and kept, the invoice is marked as a
// contingency document not yet sent, and the 36-digit contingency data is stored with it.
TEST_F(Envio, FsdaNaoEnviaEGuardaDadosDeContingencia)
{
    const qint32 n = NotaPadrao();
    Executar(S("update NOTA_FISCAL set NFE_FORMA_EMISSAO = 4, CONTIGENCIA_MOTIVO = 'SEFAZ FORA DO AR DESDE CEDO' "
               "where ID = %1")
                 .arg(n));
    ASSERT_EQ(Emitir(n), S("<sem erro>"));
    EXPECT_EQ(Sefaz.Quantidade(), 0);
    EXPECT_EQ(Coluna(n, "NFE_FORMA_EMISSAO_STATUS"), S("1"));
    EXPECT_EQ(Coluna(n, "CONTIGENCIA_MOTIVO"), S("SEFAZ FORA DO AR DESDE CEDO"));
    EXPECT_EQ(Guardado(n), S("0:"));
    const QString lDados =
        Valor(S("select DADOS_ADICIONAIS_CONTINGENCIA from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1").arg(n)).AsString();
    EXPECT_EQ(lDados.size(), 36) << lDados.toStdString();
    // São Paulo, FS-DA, the customer's CNPJ, the total in cents.
    EXPECT_TRUE(lDados.startsWith(S("35511444777000161"))) << lDados.toStdString();
    EXPECT_EQ(lDados.mid(17, 14).toLongLong(), qRound64(Valor(S("select TOTAL_NOTA from NOTA_FISCAL where ID = %1").arg(n)).AsDouble() * 100));
    const QByteArray lXml =
        Valor(S("select XML_ARQUIVO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1").arg(n)).AsString().toUtf8();
    EXPECT_TRUE(lXml.contains("<tpEmis>5</tpEmis>"));
    EXPECT_TRUE(lXml.contains("<xJust>SEFAZ FORA DO AR DESDE CEDO</xJust>"));
    EXPECT_EQ(XmllintErros(lXml), QString());
    EXPECT_EQ(Xmlsec1Erros(lXml), QString());

    // Sent later: the stored document reaches the authority and the invoice is marked sent.
    Driver().NotaAdd(n);
    EXPECT_EQ(Erro([&] { Driver().EnviarContigencia(); }), S("<sem erro>"));
    EXPECT_EQ(Fake.ChavesAutorizadas().size(), 1);
    EXPECT_EQ(Coluna(n, "NFE_FORMA_EMISSAO_STATUS"), S("2"));
    EXPECT_EQ(Guardado(n), S("0:") + Fake.ProtocoloDaChave(Fake.ChavesAutorizadas().first()));
    EXPECT_EQ(Fake.Problemas(), QStringList());
}

// The contingency data: a recipient abroad starts with 99; the value is in cents.
TEST_F(Envio, DadosDeContingencia)
{
    Pedido(10, {{1, 1234.56}});
    const qint32 n = Faturar(10);
    ASSERT_DOUBLE_EQ(Valor(S("select TOTAL_NOTA from NOTA_FISCAL where ID = %1").arg(n)).AsDouble(), 1234.56);
    Executar(S("update NOTA_FISCAL set NFE_FORMA_EMISSAO = 1 where ID = %1").arg(n));
    const QString lIcms = Valor(S("select TOTAL_ICMS_VALOR from NOTA_FISCAL where ID = %1").arg(n)).AsDouble() > 0 ? S("1") : S("2");
    const QString lSt = Valor(S("select TOTAL_SUBS_TRIB_VALOR from NOTA_FISCAL where ID = %1").arg(n)).AsDouble() > 0 ? S("1") : S("2");
    Driver().Transaction()->StartTransaction();
    Driver().AbrirDados(n);
    const QString lBrasil = Driver().GerarDadosContingencia();
    Driver().Transaction()->Commit();
    EXPECT_EQ(lBrasil.mid(0, 3), S("352"));
    EXPECT_EQ(lBrasil.mid(17, 14), S("00000000123456"));
    EXPECT_EQ(lBrasil.mid(31, 2), lIcms + lSt);
    EXPECT_EQ(lBrasil.size(), 36);
    Executar(S("update CADASTRO_ENDERECO set UF = 'EX' where FK_CADASTRO = 31"));
    Driver().Transaction()->StartTransaction();
    Driver().AbrirDados(n);
    EXPECT_TRUE(Driver().GerarDadosContingencia().startsWith(S("992")));
    Driver().Transaction()->Commit();
}

// Another invoice of the company, series and number already issued: the clash is refused.
TEST_F(Envio, NumeroJaEmitidoPorOutraNota)
{
    const qint32 a = NotaPadrao(10, 1001);
    ASSERT_EQ(Emitir(a), S("<sem erro>"));
    const qint32 b = NotaPadrao(11, 1002);
    Driver().Transaction()->StartTransaction();
    Driver().AbrirDados(b);
    const QString lErro = Erro([&] {
        Driver().ValidarNumero(b, 21, Coluna(a, "NRO_NOTA").toInt(), Coluna(a, "SERIE"));
    });
    Driver().Transaction()->Rollback();
    EXPECT_EQ(lErro, S("Nota Fiscal eletronica com este numero já Emitida por favor contate o suporte"));
    // The same clash among NFC-e.
    Executar(S("update NOTA_FISCAL_NFE set XML_TIPO = 14 where FK_NOTA_FISCAL = %1").arg(a));
    Executar(S("update NOTA_FISCAL set MODELO_DOC_FISCAL = 33, OPERACAO_FINALIDADE = 1, INDICACAO_PRESENCA = 1, "
               "FRETE_POR_CONTA = 4 where ID = %1").arg(b));
    Driver().Transaction()->StartTransaction();
    Driver().AbrirDados(b);
    const QString lErroNFCe = Erro([&] {
        Driver().ValidarNumero(b, 21, Coluna(a, "NRO_NOTA").toInt(), Coluna(a, "SERIE"));
    });
    Driver().Transaction()->Rollback();
    EXPECT_EQ(lErroNFCe, S("Nota Fiscal de Consumidor Eletronica com este numero já Emitida por favor contate o suporte"));
}

// With the service down and no internet, an NFC-e of a company in an offline state goes
// offline with its reason and a toast; the operator is not asked.
TEST_F(Envio, SemInternetNFCeVaiOffLine)
{
    const qint32 n = NotaPadrao();
    Executar(S("update NOTA_FISCAL set MODELO_DOC_FISCAL = 33, OPERACAO_FINALIDADE = 1, INDICACAO_PRESENCA = 1, "
               "FRETE_POR_CONTA = 4 where ID = %1")
                 .arg(n));
    SetGInternetStatus(false);
    bool lDialogo = false;
    TOtr_NotaFiscalNFEContigencia::Dialogo() = [&](TEscolhaContingencia &) { return lDialogo = true; };
    TOtr_NotaFiscalNFEContigencia::VerificaStatusNfe(n, NFMod_Nota_Fiscal_Eletronica_Consumidor_Final);
    EXPECT_FALSE(lDialogo);
    EXPECT_EQ(Coluna(n, "NFE_FORMA_EMISSAO"), S("7"));
    EXPECT_EQ(Coluna(n, "CONTIGENCIA_MOTIVO"), S("CONTIGENCIA OFF-LINE, POR FALTA DE INTERNET"));
    EXPECT_EQ(FToasts, QStringList{S("NFC-E emitida em contigencia por falha na conexão de internet")});
}

// The service down: the operator picks the form in the dialog, among the forms of the state.
TEST_F(Envio, ServicoForaDoArPerguntaAoOperador)
{
    const qint32 n = NotaPadrao();
    Fake.SetStatusServico(108);
    QList<TNFEFormaEmissao> lOferecidas;
    TOtr_NotaFiscalNFEContigencia::Dialogo() = [&](TEscolhaContingencia &e) {
        lOferecidas = e.Formas;
        EXPECT_TRUE(e.Mensagem.contains(S("Com o serviço fora do ar"))) << e.Mensagem.toStdString();
        e.Escolhida = NFEFrmEms_FSDA;
        return true;
    };
    TPortaMensagem::SetDigitar([](const QString &, const QString &, QString &v) {
        v = S("SEFAZ PARALISADA NESTA MANHA");
        return true;
    });
    ASSERT_EQ(Emitir(n), S("<sem erro>"));
    EXPECT_EQ(lOferecidas, (QList<TNFEFormaEmissao>{NFEFrmEms_Normal, NFEFrmEms_FS, NFEFrmEms_FSDA, NFEFrmEms_SVC_AN}));
    EXPECT_EQ(Coluna(n, "NFE_FORMA_EMISSAO"), S("4"));
    EXPECT_EQ(Coluna(n, "NFE_FORMA_EMISSAO_STATUS"), S("1"));
    EXPECT_EQ(Fake.ChavesAutorizadas(), QStringList());
}

// A check that found the service in operation is trusted for five minutes.
TEST_F(Envio, ConsultaDeStatusRecenteNaoSeRepete)
{
    const qint32 n = NotaPadrao();
    const auto lConsultas = [&] {
        int c = 0;
        for (const TFakeSefaz::TChamada &x : Sefaz.Chamadas())
            c += x.Caminho == QLatin1String(TFakeSefazNFe::kCaminhoStatus);
        return c;
    };
    TOtr_NotaFiscalNFEContigencia::VerificaStatusNfe(n, NFMod_Nota_Fiscal_Eletronica);
    EXPECT_EQ(lConsultas(), 1);
    Executar(S("update PARAMETROS set NFE_CONSULTA_STATUS = dateadd(-299 second to current_timestamp)"));
    TOtr_NotaFiscalNFEContigencia::VerificaStatusNfe(n, NFMod_Nota_Fiscal_Eletronica);
    EXPECT_EQ(lConsultas(), 1);
    Executar(S("update PARAMETROS set NFE_CONSULTA_STATUS = dateadd(-301 second to current_timestamp)"));
    TOtr_NotaFiscalNFEContigencia::VerificaStatusNfe(n, NFMod_Nota_Fiscal_Eletronica);
    EXPECT_EQ(lConsultas(), 2);
    EXPECT_EQ(Coluna(n, "NFE_FORMA_EMISSAO"), S("0"));
}

TEST(ContingenciaFormas, PorEstado)
{
    using L = QList<TNFEFormaEmissao>;
    EXPECT_EQ(TOtr_NotaFiscalNFEContigencia::ModalidadesContingencia(24, QStringLiteral("BA")),
              (L{NFEFrmEms_Normal, NFEFrmEms_FS, NFEFrmEms_FSDA, NFEFrmEms_SVC_RS}));
    EXPECT_EQ(TOtr_NotaFiscalNFEContigencia::ModalidadesContingencia(33, QStringLiteral("RS")),
              (L{NFEFrmEms_Normal, NFEFrmEms_FS, NFEFrmEms_FSDA, NFEFrmEms_SVC_AN}));
    EXPECT_EQ(TOtr_NotaFiscalNFEContigencia::ModalidadesContingencia(33, QStringLiteral("RJ")),
              (L{NFEFrmEms_Normal, NFEFrmEms_FS, NFEFrmEms_FSDA, NFEFrmEms_NFCEOffLine, NFEFrmEms_SVC_AN}));
}

// Another workstation (a second attachment) is issuing the invoice: its claim row, never
// committed, makes this one leave the invoice untouched with the claim's warning. A row of
// the invoice held by an edit being saved is not read as an issue elsewhere: the numbering
// says what it met. Either way this
// workstation's claim is released, so the invoice is issued as soon as the other lets go.
TEST_F(Envio, TravaDeOutraEstacaoDistinguidaDeLinhaPresa)
{
    const qint32 n = NotaPadrao();
    const int lEspera = TOtr_NotaFiscalSetNumero::EsperaPelaNota;
    TOtr_NotaFiscalSetNumero::EsperaPelaNota = 200;
    TAbsDataBase lOutra;
    ASSERT_TRUE(lOutra.Conectar(Conexao()));
    struct TCaso {
        const char *nome;
        QString sql;
        QString aviso;
    };
    const TCaso lCasos[] = {
        {"emitindo", S("insert into NOTA_FISCAL_EMISSAO_TRAVA (FK_NOTA_FISCAL, DATA_HORA) values (%1, current_timestamp)"),
         S(TExp_NotaFiscalEletronica::kEmitidaEmOutraEstacao)},
        // The numbering waits for the row a while, then says so.
        {"gravando", S("update NOTA_FISCAL set STATUS = STATUS where ID = %1"),
         S("A nota fiscal %1 está sendo numerada em outra estação. Tente novamente.").arg(n)},
    };
    for (const TCaso &c : lCasos) {
        SCOPED_TRACE(c.nome);
        FAvisos.clear();
        lOutra.Transaction()->StartTransaction();
        ASSERT_TRUE(lOutra.ExecuteSQL(lOutra.Transaction(), c.sql.arg(n)));
        EXPECT_EQ(Emitir(n), S("Não foi possivel gerar NFe!"));
        EXPECT_EQ(FAvisos.join(S(" | ")).toStdString(), (S("Erro na Nota ID:%1: ").arg(n) + c.aviso).toStdString());
        EXPECT_EQ(Fake.ChavesAutorizadas().size(), 0);
        EXPECT_EQ(Coluna(n, "STATUS"), S("0"));
        lOutra.Transaction()->Rollback();
    }
    TOtr_NotaFiscalSetNumero::EsperaPelaNota = lEspera;
    lOutra.Desconectar(false);
    FAvisos.clear();
    EXPECT_EQ(Emitir(n), S("<sem erro>"));
    EXPECT_TRUE(Guardado(n).startsWith(S("0:")));
    EXPECT_EQ(Inteiro(S("select count(*) from NOTA_FISCAL_EMISSAO_TRAVA")), 0);
}
