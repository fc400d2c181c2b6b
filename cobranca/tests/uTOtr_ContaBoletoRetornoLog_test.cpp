/*
 * Exercises the log of bank return answers against a test database. The fixture creates one
 * account with instalment 70, Logar fills the inputs of TOtr_ContaBoletoRetornoLog and runs
 * ExecuteTitulo, and the tests compare the rows of CONTA_PARCELA_CNAB_LOG with the object's own
 * lists and counters. A run clears its inputs, so they are set again before the next one.
 * ExecuteTituloWs and InsertErroSistema are the routes that fill the lists and leave the table
 * empty.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseCobranca.h"
#include "TDtSetTemp.h"
#include "TField.h"
#include "cobranca/uTOtr_ContaBoletoRetornoLog.h"

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

// Instalment 70; answers dated 2026-03-10.
class RetornoLog : public BaseCobranca {
protected:
    void SetUp() override
    {
        BaseCobranca::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before the inserts.
        if (HasFatalFailure())
            return;
        Executar(S("insert into CONTA (ID, FK_EMPRESA) values (1, 21)"));
        Executar(S("insert into CONTA_PARCELA (ID, FK_CONTA, DOCUMENTO) values (70, 1, 'NF 7 1/1')"));
        FLog.reset(TBase::Create<TOtr_ContaBoletoRetornoLog>(nullptr));
    }
    void TearDown() override
    {
        // Released before the base fixture is torn down, so that the log object does not outlive
        // what it was set up with.
        FLog.reset();
        BaseCobranca::TearDown();
    }
    // Only bank, return code and occurrence text vary. The fixed date and file number let a
    // repeated call stand for the same return read twice.
    void Logar(int pBanco, int pRetorno, const char *pOcorrencia)
    {
        FLog->Banco = pBanco;
        FLog->ParcelaID = 70;
        FLog->LoteID = 5;
        FLog->RetornoNro = pRetorno;
        FLog->Documento = S("NF 7 1/1");
        FLog->Ocorrencia = S(pOcorrencia);
        FLog->ArquivoNro = 3;
        FLog->DataOcorrencia = QDate(2026, 3, 10);
        FLog->ExecuteTitulo();
    }
    QString Ocorrencias()
    {
        // Joins the logged codes in ID order, such as 2,14; coalesce turns the null of an empty
        // table into an empty text.
        return Texto(S("select coalesce(list(OCORRENCIA_CODIGO, ','), '') from (select OCORRENCIA_CODIGO from CONTA_PARCELA_CNAB_LOG "
                       "order by ID)"));
    }
    std::unique_ptr<TOtr_ContaBoletoRetornoLog> FLog;
};

struct CasoOcorrencia {
    const char *nome;
    int banco;
    const char *ocorrencia;
    const char *logadas;  // occurrence codes logged, in order
    const char *sem;      // the item line "Sem ocorrências", or ""
};

// The text is read in pairs: 0214 gives 2 and 14, and the odd last character of 021 is dropped.
// Zero pairs are skipped next to a real code, while all zeros or an empty text give one row with
// code 0. A3 becomes 103 for bank 1 and gives no row for bank 237.
const CasoOcorrencia kCasos[] = {
    {"zeros", 237, "0000", "0", "Sem ocorrências"},
    {"vazia", 237, "", "0", "Sem ocorrências"},
    {"duas", 237, "0214", "2,14", ""},
    {"bb_a3", 1, "A3", "103", ""},
    {"bradesco_a3_ignorada", 237, "A3", "", ""},
    {"par_incompleto", 237, "021", "2", ""},
    {"zero_no_meio", 237, "0200", "2", ""},
};

class OcorrenciasDoRetorno : public RetornoLog, public testing::WithParamInterface<CasoOcorrencia> {};

TEST_P(OcorrenciasDoRetorno, LogaOsParesDoBanco)
{
    const CasoOcorrencia &c = GetParam();
    Logar(c.banco, 2, c.ocorrencia);
    EXPECT_EQ(Ocorrencias(), S(c.logadas));
    // The instalment takes the return code even when no occurrence was logged, as with A3 at bank
    // 237.
    EXPECT_EQ(Inteiro(S("select CNAB_ULTIMO_RETORNO from CONTA_PARCELA where ID = 70")), 2);
    TDtSetTemp *i = FLog->DtSetItem();
    QString lSem;
    for (i->First(); !i->Eof(); i->Next())
        if (i->FieldByName(S("DESCRICAO_OCORRENCIA"))->AsString() == S("Sem ocorrências"))
            lSem = S("Sem ocorrências");
    EXPECT_EQ(lSem, S(c.sem));
    EXPECT_EQ(FLog->ParcelaID, 0);  // inputs cleared for the next instalment
}

INSTANTIATE_TEST_SUITE_P(Casos, OcorrenciasDoRetorno, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(RetornoLog, MesmoRetornoNaMesmaDataLogadoUmaVez)
{
    Logar(237, 2, "00");
    Logar(237, 2, "00");
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_PARCELA_CNAB_LOG")), 1);
    EXPECT_EQ(FLog->FSucesso, 1);
    EXPECT_EQ(FLog->DtSet()->RecordCount(), 1);
    EXPECT_EQ(FLog->DtSet()->FieldByName(S("SUCESSO_ERRO"))->Text(), S("Aceito"));
}

TEST_F(RetornoLog, RetornoRecusadoContaErroEBanco33LidoComo353)
{
    // The code is found by its description among 1 to 99, so the test does not depend on its
    // number; -1 means not found yet.
    int lRejeitada = -1;
    for (int c = 1; c < 100 && lRejeitada < 0; ++c)
        if (TCNABRetornoFunctions::GetValueRetorno(237, c).Descricao == S("Entrada rejeitada"))
            lRejeitada = c;
    ASSERT_GT(lRejeitada, 0);
    Logar(237, lRejeitada, "03");
    EXPECT_EQ(FLog->FErros, 1);
    EXPECT_TRUE(FLog->FErrosTexto.contains(S("Cod. Parcela:70\rDocumento:NF 7 1/1\rCod. Retorno:%1\rDescrição:Entrada "
                                             "rejeitada").arg(lRejeitada)))
        << FLog->FErrosTexto.toStdString();
    EXPECT_EQ(FLog->DtSet()->FieldByName(S("SUCESSO_ERRO"))->Text(), S("Recusado"));
    // Bank 33 must get the description that belongs to bank 353.
    Logar(33, 2, "00");
    EXPECT_EQ(Texto(S("select RETORNO_DESCRICAO from CONTA_PARCELA_CNAB_LOG where RETORNO_CODIGO = 2")),
              TCNABRetornoFunctions::GetValueRetorno(353, 2).Descricao);
}

TEST_F(RetornoLog, EntradasFaltandoRecusadasAntesDoBanco)
{
    const auto lErro = [&](int pParcela, int pBanco, int pLote) {
        FLog->ParcelaID = pParcela;
        FLog->Banco = pBanco;
        FLog->LoteID = pLote;
        try {
            // The expected messages follow the missing input; a run without a throw would give an
            // empty text.
            FLog->ExecuteTitulo();
        } catch (const TExceptionErroInterno &e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(lErro(0, 237, 5), S("É necessário informar o ID da parcela!"));
    EXPECT_EQ(lErro(70, 0, 5), S("É necessário informar o banco!"));
    EXPECT_EQ(lErro(70, 237, 0), S("É necessário informar o lote!"));
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_PARCELA_CNAB_LOG")), 0);
}

// An occurrence that cannot be logged is never dropped: the whole answer rolls back.
TEST_F(RetornoLog, OcorrenciaQueNaoGravaDesfazORetornoInteiro)
{
    // The constraint accepts 2 and refuses 14, so the failure comes at the second occurrence of
    // 0214 and the row of the first must be undone too.
    Executar(S("alter table CONTA_PARCELA_CNAB_LOG add constraint CHK_TESTE_OCORRENCIA check (OCORRENCIA_CODIGO <> 14)"));
    EXPECT_FALSE(ErroDe([&] { Logar(237, 2, "0214"); }).isEmpty());
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_PARCELA_CNAB_LOG")), 0);
    EXPECT_EQ(Inteiro(S("select coalesce(CNAB_ULTIMO_RETORNO, 0) from CONTA_PARCELA where ID = 70")), 0);
}

TEST_F(RetornoLog, WebServiceEErroDeSistemaSoNasListas)
{
    FLog->Banco = 1;
    FLog->ParcelaID = 70;
    FLog->RetornoNro = 2;
    FLog->Documento = S("NF 7 1/1");
    // No lot is given, which ExecuteTitulo would refuse; this route runs without one.
    FLog->ExecuteTituloWs();
    FLog->InsertErroSistema(S("NF 8"), S("Falhou"));
    EXPECT_EQ(FLog->FSucesso, 1);
    EXPECT_EQ(FLog->FErros, 1);
    EXPECT_EQ(FLog->DtSet()->RecordCount(), 2);
    EXPECT_EQ(FLog->DtSetItem()->RecordCount(), 1);
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_PARCELA_CNAB_LOG")), 0);
}

}  // namespace
