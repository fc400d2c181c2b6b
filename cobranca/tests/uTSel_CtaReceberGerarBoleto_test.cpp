#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "BaseGerarBoleto.h"
#include "TDtSetTemp.h"
#include "TField.h"
#include "TPortaMensagem.h"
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
