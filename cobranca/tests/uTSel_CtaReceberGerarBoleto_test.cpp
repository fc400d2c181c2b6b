#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "BaseGerarBoleto.h"
#include "TDtSetTemp.h"
#include "TField.h"
#include "TPortaMensagem.h"
#include "financeiro/TMov_Conta.h"
#include "financeiro/TMov_ContaParcela.h"
#include "uT_Constante.h"
#include "boleto/proprio/uTOtr_CobBanc_ImpressoraBoleto.h"
#include "cobranca/uTCad_ContaCorrenteBoleto.h"
#include "cobranca/uTSel_CtaReceberGerarBoleto.h"
#include "financeiro/TMov_Conta.h"
#include "financeiro/TMov_ContaParcela.h"

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

TEST_F(GerarBoleto, FiltroPedeEmpresaAntesDaContaEListaSoBoletosAbertos)
{
    auto s = Selecao();
    s->Empresa = 0;
    s->FContaCorrente = 0;
    EXPECT_EQ(ErroDe([&] { s->Abrir(); }), S("Empresa invalida ! É necessario digitar uma Empresa !"));
    s->Empresa = 21;
    EXPECT_EQ(ErroDe([&] { s->Abrir(); }), S("C/C invalido ! É necessario digitar uma C/C !"));

    // Settled, another charge type and an instalment already sent never appear in a new batch.
    Executar(S("update CONTA_PARCELA set STATUS = 2 where ID = 1001"));
    Executar(S("update CONTA_PARCELA set COBRANCA_TIPO = 0 where ID = 1002"));
    Conta(101, 341, {1011, 1012});
    Executar(S("update CONTA_PARCELA set CNAB_STATUS = 1 where ID = 1011"));
    s->FContaCorrente = 341;
    s->Empresa = 21;
    s->Abrir();
    QList<int> lIds;
    for (s->DtSet()->First(); !s->DtSet()->Eof(); s->DtSet()->Next())
        lIds << s->DtSet()->FieldByName(S("ID"))->AsInteger();
    EXPECT_EQ(lIds, QList<int>({1012, 1003}));  // by due date
    // The filters were one-shot: the company went with the first load.
    EXPECT_EQ(ErroDe([&] { s->Abrir(); }), S("Empresa invalida ! É necessario digitar uma Empresa !"));
    // A second copy lists the one already sent, after the new one of earlier due date.
    s->Empresa = 21;
    s->FTipoImpressao = TTpImp_SegundaVia;
    s->Abrir();
    EXPECT_EQ(s->DtSet()->RecordCount(), 3);

    // An alteration row comes after the new ones, with its type's text.
    Executar(S("insert into CNAB_LOTE_ALTERACAO (ID, FK_CONTA_PARCELA, TIPO, STATUS) values (1, 1003, 8, 0)"));
    s->FTipoImpressao = TTpImp_Normal;
    s->Empresa = 21;
    s->Abrir();
    s->DtSet()->Last();
    EXPECT_EQ(s->DtSet()->FieldByName(S("ALTERACAO"))->AsString(), S("Sim"));
    EXPECT_EQ(s->DtSet()->FieldByName(S("ALTERACAO_TIPO"))->Text(), S("Sustar Protesto e Baixar Título"));
    s->DtSet()->First();
    EXPECT_EQ(s->DtSet()->FieldByName(S("ALTERACAO_TIPO"))->Text(), QString());
}

TEST_F(GerarBoleto, NomesDeArquivoPorBancoESequenciaDoDia)
{
    struct {
        int n;
        char c;
    } kCasos[] = {{0, '0'}, {9, '9'}, {10, 'A'}, {26, 'Q'}, {31, 'V'}, {32, 'X'}, {33, 'Y'}, {34, 'Z'}, {59, 'Z'}};
    for (const auto &c : kCasos)
        EXPECT_EQ(TSel_CtaReceberGerarBoleto::GetCaracterData(c.n), QChar(c.c)) << c.n;

    auto s = Selecao();
    TDateTime lAgora = QDateTimeToDateTime(QDateTime(QDate(2026, 12, 16), QTime(14, 5, 9)));
    s->RelogioServidor = [&] { return lAgora; };
    EXPECT_EQ(s->GetNomeArquivoPadrao(0), S("QCGE0509.REM"));
    // A name another batch holds waits for the next second.
    Executar(S("insert into CNAB_LOTE (ID, NOME_ARQUIVO) values (7, 'QCGE0509.REM')"));
    s->Esperar = [&](int ms) {
        FEsperado += ms;
        lAgora += 1.0 / 86400;
    };
    EXPECT_EQ(s->GetNomeArquivoPadrao(0), S("QCGE0510.REM"));
    EXPECT_EQ(FEsperado, 1000);
    // A batch keeps its stored name.
    EXPECT_EQ(s->GetNomeArquivoPadrao(7), S("QCGE0509.REM"));

    EXPECT_EQ(TSel_CtaReceberGerarBoleto::GetNomeArquivoInter(42), S("CI400_001_0000042.rem"));

    // Sicredi counts the day's files of the account in three letters.
    s->RelogioServidor = nullptr;
    s->RelogioEstacao = [] { return QDateTime(QDate(2026, 3, 5), QTime(9, 0, 7, 123)); };
    EXPECT_EQ(s->GetNomeArquivoSicredi(0, 748, S("123")), S("00123305.AAA"));
    const auto lDepois = [&](const char *pUltimo) {
        Executar(S("delete from CNAB_LOTE"));
        Executar(S("insert into CNAB_LOTE (ID, NOME_ARQUIVO, DATA_HORA, REMESSA_RETORNO, FK_CONTA_CORRENTE) "
                   "values (8, '%1', current_timestamp, 0, 748)")
                     .arg(S(pUltimo)));
        return s->GetNomeArquivoSicredi(0, 748, S("123"));
    };
    EXPECT_EQ(lDepois("00123305.AAA"), S("00123305.AAB"));
    EXPECT_EQ(lDepois("00123305.AAZ"), S("00123305.ABA"));
    EXPECT_EQ(lDepois("00123305.AZZ"), S("00123305.BAA"));
    try {
        lDepois("00123305.A1B");
        ADD_FAILURE() << "aceitou uma extensão fora das letras";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), S("Erro na geração do nome do arquivo! A1B"));
    }
    // Replacement names keep the bank's shape.
    EXPECT_EQ(s->GetNomeArquivoSubstituto(S("QCGE0509.REM"), S("341")), S("QCGE0509090007123.REM"));
    EXPECT_EQ(s->GetNomeArquivoSubstituto(S("00123305.AAB"), S("748")), S("00123305090007123.AAB"));
}

TEST_F(GerarBoleto, NossoNumeroDoContadorComLimiteDoBanco)
{
    auto s = Selecao();
    Executar(S("update CONTA_CORRENTE set ULTIMO_NOSSO_NUMERO = null where ID = 341"));
    EXPECT_EQ(s->GetProximoNossoNumero(341, S("341")), 1);
    EXPECT_EQ(Inteiro(S("select ULTIMO_NOSSO_NUMERO from CONTA_CORRENTE where ID = 341")), 1);
    EXPECT_EQ(s->GetProximoNossoNumero(341, S("341")), 2);
    EXPECT_EQ(ErroDe([&] { s->GetProximoNossoNumero(341, S(" ")); }), S("Banco inválido!"));
    // Itaú takes eight digits: 99999999 is the last, the counter stays.
    Executar(S("update CONTA_CORRENTE set ULTIMO_NOSSO_NUMERO = 99999999 where ID = 341"));
    EXPECT_EQ(ErroDe([&] { s->GetProximoNossoNumero(341, S("341")); }),
              S("Nosso número acima do limite permitido!\rPor favor, contate a zelnar sistemas!"));
    EXPECT_EQ(Valor(S("select ULTIMO_NOSSO_NUMERO from CONTA_CORRENTE where ID = 341")).AsInt64(), 99999999);
}

TEST_F(GerarBoleto, RemessaItauDeTresTitulosGravaLoteItensParcelasEArquivo)
{
    auto s = Selecao();
    s->Abrir();
    s->MarcaDesmarcaTodos(true);
    s->Execute(false);
    const qint32 lLote = Inteiro(S("select max(ID) from CNAB_LOTE"));
    ASSERT_GT(lLote, 0);
    EXPECT_EQ(Inteiro(S("select count(*) from CNAB_LOTE_ITEM where FK_CNAB_LOTE = %1").arg(lLote)), 3);
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_PARCELA where CNAB_STATUS = 1 and NOSSO_NUMERO is not null "
                        "and BOLETO_LINHA_DIGITAVEL is not null and TIPO_GERACAO_BOLETO = 1")),
              3);
    EXPECT_EQ(Inteiro(S("select SEQUENCIA_REMESSA from CNAB_LOTE where ID = %1").arg(lLote)), 1);
    const QString lNome = Texto(S("select NOME_ARQUIVO from CNAB_LOTE where ID = %1").arg(lLote));
    QFile f(QDir(FRemessa.path()).filePath(lNome));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << lNome.toStdString();
    const QList<QByteArray> lLinhas = f.readAll().split('\n');
    // Header, batch header, two segments per title, batch trailer, file trailer.
    EXPECT_EQ(lLinhas.size() - 1, 2 + 3 * 2 + 2);
    for (const QByteArray &l : lLinhas)
        if (!l.isEmpty())
            EXPECT_EQ(l.size(), 241);  // 240 and the CR
    EXPECT_EQ(FImpressora->Chamadas, QStringList({S("Imprimir 1001/1,1002/2,1003/3")}));
    EXPECT_EQ(s->FResultMSG, S("Arquivo Gerado em :") + QDir(FRemessa.path()).filePath(lNome));
    EXPECT_EQ(FAvisos.last(), s->FResultMSG);
    EXPECT_TRUE(s->DtSet()->IsEmpty());

    // Cancelling the batch puts the three back to waiting, in one commit.
    s->FIDLote = lLote;
    s->CancelaLote();
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_PARCELA where CNAB_STATUS = 0")), 3);
    EXPECT_EQ(Inteiro(S("select STATUS from CNAB_LOTE where ID = %1").arg(lLote)), 1);

    // The same instalments again keep their numbers; an existing file name takes a replacement.
    QFile lOcupado(QDir(FRemessa.path()).filePath(lNome));
    s->RelogioServidor = [] { return QDateTimeToDateTime(QDateTime(QDate(2030, 1, 1), QTime(1, 1, 1))); };
    QFile(QDir(FRemessa.path()).filePath(S("U1110101.REM"))).open(QIODevice::WriteOnly);
    s->FIgnoraVencto = true;
    s->FContaCorrente = 341;
    s->Empresa = 21;
    s->Abrir();
    s->MarcaDesmarcaTodos(true);
    s->Execute(false);
    const qint32 lLote2 = Inteiro(S("select max(ID) from CNAB_LOTE"));
    const QString lNome2 = Texto(S("select NOME_ARQUIVO from CNAB_LOTE where ID = %1").arg(lLote2));
    EXPECT_TRUE(lNome2.startsWith(S("U1110101"))) << lNome2.toStdString();
    EXPECT_NE(lNome2, S("U1110101.REM"));
    EXPECT_TRUE(QFile::exists(QDir(FRemessa.path()).filePath(lNome2)));
    EXPECT_EQ(QFile(QDir(FRemessa.path()).filePath(S("U1110101.REM"))).size(), 0);  // never overwritten
    EXPECT_EQ(FImpressora->Chamadas.last(), S("Imprimir 1001/1,1002/2,1003/3"));
    EXPECT_EQ(Inteiro(S("select SEQUENCIA_REMESSA from CNAB_LOTE where ID = %1").arg(lLote2)), 2);
}

// A batch written again by its number: the same titles, numbers and sequence, its file under a
// replacement name beside the first one, no new batch or item.
TEST_F(GerarBoleto, ReimprimirLoteRegravaOArquivoComOutroNome)
{
    auto s = Selecao();
    s->Abrir();
    s->MarcaDesmarcaTodos(true);
    s->Execute(false);
    const qint32 lLote = Inteiro(S("select max(ID) from CNAB_LOTE"));
    const QString lNome = Texto(S("select NOME_ARQUIVO from CNAB_LOTE where ID = %1").arg(lLote));
    s->RelogioEstacao = [] { return QDateTime(QDate(2026, 12, 20), QTime(8, 1, 2, 345)); };
    EXPECT_EQ(ErroDe([&] { s->ReimprimirLote(0); }), S("Informe o número do lote!"));
    EXPECT_EQ(ErroDe([&] { s->ReimprimirLote(lLote + 50); }), S("Lote não encontrado!"));
    s->ReimprimirLote(lLote);
    EXPECT_EQ(Inteiro(S("select count(*) from CNAB_LOTE")), 1);
    EXPECT_EQ(Inteiro(S("select count(*) from CNAB_LOTE_ITEM")), 3);
    EXPECT_EQ(Inteiro(S("select SEQUENCIA_REMESSA from CNAB_LOTE where ID = %1").arg(lLote)), 1);
    const QString lNovo = lNome.left(8) + S("080102345.REM");
    EXPECT_EQ(Texto(S("select NOME_ARQUIVO from CNAB_LOTE where ID = %1").arg(lLote)), lNovo);
    EXPECT_EQ(QDir(FRemessa.path()).entryList(QDir::Files), QStringList({lNome, lNovo}));
    EXPECT_EQ(FImpressora->Chamadas, QStringList({S("Imprimir 1001/1,1002/2,1003/3"), S("Imprimir 1001/1,1002/2,1003/3")}));
    EXPECT_TRUE(FAvisos.contains(S("O Arquivo %1 já existe na pasta de remessa!\rO mesmo será regerado com o nome: %2")
                                     .arg(lNome, lNovo)));
}

// What the account's configuration puts into each title, and the limits it may not pass.
TEST_F(GerarBoleto, TituloDaConfiguracaoComPadroesLimitesECertificados)
{
    QTemporaryDir lBase;
    const QString lPastaAntes = PastaSistema;
    PastaSistema = lBase.path() + u'/';
    const QString lPasta = lBase.path() + S("/Boletos/Certificados");
    QDir().mkpath(lPasta);
    {
        QFile f(lPasta + S("/cliente.key"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("chave antiga");
    }
    // Interest and fine are the bank account's; the rest, its configuration's.
    const auto lConfig = [&](const char *pCampo, const QString &pValor) {
        if (QByteArray(pCampo).endsWith("_PERCENTUAL"))
            Executar(S("update CONTA_CORRENTE set %1 = %2 where ID = 341").arg(S(pCampo), pValor));
        else
            Executar(S("update CONTA_CORRENTE_BOLETO set %1 = '%2' where ID = %3").arg(S(pCampo), pValor).arg(FConfig[341]));
    };
    lConfig("JUROS_PERCENTUAL", S("99"));
    lConfig("WS_ARQUIVO_KEY_MD5", S("cliente.key"));
    lConfig("WS_ARQUIVO_KEY", S("chave nova"));
    lConfig("WS_ARQUIVO_CRT_MD5", S("cliente.crt"));
    lConfig("WS_ARQUIVO_CRT", S("certificado"));
    auto s = Selecao();
    s->FIDConta = 100;  // printing without a batch: the titles stay with the controller
    s->FTipoImpressao = TTpImp_PreImpressao;
    s->Abrir();
    s->MarcaDesmarcaTodos(true);
    s->Execute(false);
    ASSERT_EQ(s->CobBancaria().Titulos().Count(), 3);
    const TOtr_CobBanc_TiTulo &t = s->CobBancaria().Titulos().GetItem(0);
    EXPECT_EQ(t.LayoutHeader(), S("087"));
    EXPECT_EQ(t.LayoutLote(), S("040"));
    EXPECT_EQ(t.Cedente().ContaBancaria().PostoBeneficiario(), S("00"));
    EXPECT_EQ(t.Cedente().Endereco().Telefone(), S("(11) 3333-4444"));
    EXPECT_EQ(t.Sacado().Endereco().Cidade(), S("SAO PAULO"));
    EXPECT_EQ(t.QuantidadeParcela(), 3);
    EXPECT_EQ(t.NroParcela(), 1);
    EXPECT_EQ(s->CobBancaria().Titulos().GetItem(2).NroParcela(), 3);
    EXPECT_EQ(t.ValorMoraJuros().ToDouble(), 99.0);
    // The certificate file in use is not replaced; a new one is written for the owner only.
    EXPECT_EQ(t.WsArqKey(), lPasta + S("/cliente.key"));
    QFile lKey(t.WsArqKey());
    ASSERT_TRUE(lKey.open(QIODevice::ReadOnly));
    EXPECT_EQ(lKey.readAll(), QByteArray("chave antiga"));
    EXPECT_EQ(QFile(t.WsArqCRT()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);

    struct {
        const char *campo, *valor, *erro;
    } kRecusas[] = {
        {"JUROS_PERCENTUAL", "99.5", "Percentual de juros não pode ser maior que 99%!"},
        {"MULTA_PERCENTUAL", "120", "Percentual de multa não pode ser maior que 99%!"},
        {"WS_ARQUIVO_KEY_MD5", "../fora.key", "Nome de arquivo de certificado inválido"},
        {"WS_ARQUIVO_KEY_MD5", "sub/dentro.key", "Nome de arquivo de certificado inválido"},
    };
    for (const auto &r : kRecusas) {
        lConfig("JUROS_PERCENTUAL", S("1"));
        lConfig("MULTA_PERCENTUAL", S("2"));
        lConfig("WS_ARQUIVO_KEY_MD5", S("cliente.key"));
        lConfig(r.campo, S(r.valor));
        s->FIDConta = 100;
        s->FContaCorrente = 341;
        s->Empresa = 21;
        s->Abrir();
        s->MarcaDesmarcaTodos(true);
        EXPECT_EQ(ErroDe([&] { s->Execute(false); }), S(r.erro)) << r.campo << " " << r.valor;
    }
    EXPECT_FALSE(QFile::exists(lBase.path() + S("/Boletos/fora.key")));
    PastaSistema = lPastaAntes;
}

// Safra numbers its files per bank account, from that account's last batch.
TEST_F(GerarBoleto, SequenciaDeArquivoDoSafraPelaPropriaConta)
{
    Executar(S("insert into CNAB_LOTE (ID, FK_CONTA_CORRENTE, DATA_HORA, NUM_SEQUENCIAL_ARQUIVO) values "
               "(1, 422, current_timestamp - 2, 41)"));
    Executar(S("insert into CNAB_LOTE (ID, FK_CONTA_CORRENTE, DATA_HORA, NUM_SEQUENCIAL_ARQUIVO) values "
               "(2, 341, current_timestamp - 1, null)"));
    auto s = Selecao();
    EXPECT_EQ(s->GetNumSequencialArquivo(422), 42);
    Executar(S("update CNAB_LOTE set NUM_SEQUENCIAL_ARQUIVO = 999 where ID = 1"));
    EXPECT_EQ(s->GetNumSequencialArquivo(422), 1);
    EXPECT_EQ(s->GetNumSequencialArquivo(748), 1);
}

// Saving an account's boletos twice gives them the same numbers: the first save keeps them.
TEST_F(GerarBoleto, SalvarArquivoDuasVezesMesmosNossosNumeros)
{
    auto s = Selecao();
    std::unique_ptr<TMov_ContaReceber> c(TBase::Create<TMov_ContaReceber>(nullptr));
    TMov_ContaParcela *p = TBase::Create<TMov_ContaParcela>(c.get());
    EXPECT_EQ(s->SalvarArquivoBoleto(100, c.get(), p), S("salvo.pdf"));
    const QString lNumeros = Texto(S("select list(NOSSO_NUMERO, ',') from (select NOSSO_NUMERO from CONTA_PARCELA "
                                     "where FK_CONTA = 100 order by ID)"));
    EXPECT_EQ(lNumeros, S("1,2,3"));
    EXPECT_EQ(s->SalvarArquivoBoleto(100, c.get(), p), S("salvo.pdf"));
    EXPECT_EQ(Texto(S("select list(NOSSO_NUMERO, ',') from (select NOSSO_NUMERO from CONTA_PARCELA "
                      "where FK_CONTA = 100 order by ID)")),
              lNumeros);
    EXPECT_EQ(Inteiro(S("select ULTIMO_NOSSO_NUMERO from CONTA_CORRENTE where ID = 341")), 3);
    EXPECT_EQ(s->CobBancaria().Titulos().Count(), 3);
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_PARCELA where CNAB_STATUS <> 0")), 0);
}

TEST_F(GerarBoleto, BoletoDeUmaParcelaParaODocumentoFiscal)
{
    auto s = Selecao();
    Executar(S("update CONTA_PARCELA set FK_CONTA_CORRENTE = null where ID = 1003"));
    EXPECT_EQ(ErroDe([&] { s->GetImpressaoBoleto(1003); }), S("Conta corrente não encontrada!"));
    EXPECT_EQ(s->GetImpressaoBoleto(1001), S("web.pdf"));
    EXPECT_EQ(Inteiro(S("select count(*) from CNAB_LOTE")), 0);
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_PARCELA where ID = 1001 and NOSSO_NUMERO is not null")), 1);
}

TEST_F(GerarBoleto, FalhasDaCorridaNaoDeixamLoteNemParcelaAlterada)
{
    // Due yesterday: the three-line message, and nothing of the run but the counters survives.
    Executar(S("update CONTA_PARCELA set DATA_VENCIMENTO = current_date - 1 where ID = 1003"));
    auto s = Selecao();
    s->Abrir();
    s->MarcaDesmarcaTodos(true);
    const QString lMsg = ErroDe([&] { s->Execute(false); });
    EXPECT_TRUE(lMsg.startsWith(S("Data de vencimento do boleto menor que data atual!\rDocumento: 100-3\rData.....: ")))
        << lMsg.toUtf8().replace('\r', '|').toStdString();
    EXPECT_EQ(Inteiro(S("select count(*) from CNAB_LOTE")), 0);
    EXPECT_EQ(Inteiro(S("select count(*) from CNAB_LOTE_ITEM")), 0);
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_PARCELA where NOSSO_NUMERO is not null or CNAB_STATUS <> 0")), 0);
    EXPECT_EQ(Inteiro(S("select ULTIMA_SEQUENCIA_REMESSA from CONTA_CORRENTE where ID = 341")), 1);
    EXPECT_TRUE(QDir(FRemessa.path()).entryList(QDir::Files).isEmpty());

    // Ignoring the due date lets it pass.
    s->FContaCorrente = 341;
    s->Empresa = 21;
    s->FIgnoraVencto = true;
    s->Abrir();
    s->MarcaDesmarcaTodos(true);
    s->Execute(false);
    EXPECT_EQ(Inteiro(S("select count(*) from CNAB_LOTE_ITEM")), 3);

    // Unticked rows: the two messages, and the batch made at the start is not kept.
    Executar(S("update CONTA_PARCELA set CNAB_STATUS = 0"));
    s->FContaCorrente = 341;
    s->Empresa = 21;
    s->Abrir();
    const int lLotes = Inteiro(S("select count(*) from CNAB_LOTE"));
    s->Execute(false);
    EXPECT_EQ(Inteiro(S("select count(*) from CNAB_LOTE")), lLotes);
    EXPECT_TRUE(s->Erros().contains(S("Nenhum boleto foi impresso!")));

    // A nosso número another boleto of the account already has aborts the run.
    Executar(S("update CONTA_PARCELA set NOSSO_NUMERO = '77' where ID in (1001, 1002)"));
    s->FContaCorrente = 341;
    s->Empresa = 21;
    s->Abrir();
    s->MarcaDesmarcaTodos(true);
    EXPECT_EQ(ErroDe([&] { s->Execute(false); }),
              S("Não foi possível gerar boleto:\rNosso número duplicado para esta conta corrente."));
    EXPECT_EQ(Inteiro(S("select count(*) from CNAB_LOTE")), lLotes);
}

TEST_F(GerarBoleto, ImpressaoSemLoteUmaCorridaPorContaCorrenteNaOrdemDasParcelas)
{
    Conta(200, 1, {2001});
    Executar(S("insert into CONTA_PARCELA (ID, FK_CONTA, FK_CONTA_CORRENTE, STATUS, COBRANCA_TIPO, CNAB_STATUS, "
               "DOCUMENTO, DATA_VENCIMENTO, VALOR_PARCELA, VALOR_PAGO) values (2002, 200, 341, 0, 1, 0, '200-2', "
               "current_date - 3, 50, 0)"));
    auto s = Selecao();
    EXPECT_EQ(ErroDe([&] { s->GerarImpressaoSemLote(0, false); }), S("Selecione uma conta!"));
    s->GerarImpressaoSemLote(200, false);
    // The account's instalments come by due date: 2002 (overdue, which printing lets pass) first.
    EXPECT_EQ(FImpressora->Chamadas, QStringList({S("Imprimir 2002/1"), S("Imprimir 2001/1")}));
    EXPECT_EQ(Inteiro(S("select count(*) from CNAB_LOTE")), 0);
    // Pre-printed: the data is on the instalment, the status is not moved.
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_PARCELA where FK_CONTA = 200 and NOSSO_NUMERO is not null "
                        "and CNAB_STATUS = 0")),
              2);
    Executar(S("delete from CONTA_CORRENTE_BOLETO where FK_CONTA_CORRENTE = 1"));
    EXPECT_EQ(ErroDe([&] { s->GerarImpressaoSemLote(200, false); }),
              S("Configuração principal da conta corrente não encontrada!"));
}

}  // namespace

namespace {

// The dynamic layout's rows belong to the connection that wrote them: another workstation
// printing the same instalment never reads them, and they are gone with the connection.
TEST_F(GerarBoleto, LinhasDaImpressaoDinamicaSaoDaConexao)
{
    TAbsDataBase a, b;
    ASSERT_TRUE(a.Conectar(Conexao()));
    ASSERT_TRUE(b.Conectar(Conexao()));
    const QString lInsere = S("update or insert into BOLETO_IMPRESSAO_TEMP (ID, SEU_NUMERO, DATA_BAIXA) values (1001, '%1', null)");
    a.ExecuteSQL(nullptr, lInsere.arg(S("A")));
    b.ExecuteSQL(nullptr, lInsere.arg(S("B")));
    const auto lLer = [](TAbsDataBase &d) {
        return d.GetLookup(Variant(1001), S("ID"), S("BOLETO_IMPRESSAO_TEMP"), S("SEU_NUMERO"), QString(), nullptr,
                           false)
            .AsString();
    };
    EXPECT_EQ(lLer(a), S("A"));
    EXPECT_EQ(lLer(b), S("B"));
    EXPECT_TRUE(a.GetLookup(Variant(1001), S("ID"), S("BOLETO_IMPRESSAO_TEMP"), S("DATA_BAIXA"), QString(), nullptr,
                            false)
                    .IsNull());
    a.Desconectar(false);
    ASSERT_TRUE(a.Conectar(Conexao()));
    EXPECT_EQ(a.GetLookup(Variant(1001), S("ID"), S("BOLETO_IMPRESSAO_TEMP"), S("count(*)"), QString(), nullptr, false)
                  .AsInteger(),
              0);
    a.Desconectar(false);
    b.Desconectar(false);
}

}  // namespace
