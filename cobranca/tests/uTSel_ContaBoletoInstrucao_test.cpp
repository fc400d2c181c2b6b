/*
 * Decides which instructions a boleto accepts and follows each one to the bank, to the alteration
 * rows and to the instalment. The rule tests need no database: they pass bank lists, answers and
 * pending instructions straight to RegrasInstrucao. The fixture tests register boletos at the fake
 * bank first, open the list on an instalment, let a replaced dialogue answer for the operator and
 * then call Executar. In the alteration rows checked here, status 0 is waiting for the bank, 2 is
 * confirmed and 3 is refused. Both roads are covered, the web service with its immediate answer
 * and the file, where the answer comes later.
 */
#include "BaseBoletoWS.h"

#include "cobranca/forms/RegistrarFormulariosCobranca.h"
#include "cobranca/uTSel_ContaBoletoInstrucao.h"
#include "financeiro/TPortaFinanceiro.h"

namespace {

QString S2(const char *p) { return QString::fromUtf8(p); }

// Turns the bit set into a list in ascending order, so the bits of 5 and 2 give {2, 5} whatever
// order they were set in. Bits outside 2 to 14 are ignored.
QList<int> Tipos(TInstrucaoType t)
{
    QList<int> r;
    for (int i = 2; i <= 14; ++i)
        if (t & InstrucaoBit(i))
            r << i;
    return r;
}

// Every instruction kind, as a bank list that accepts all of them.
std::vector<TCNAB_Remessa> TodasAsInstrucoes()
{
    std::vector<TCNAB_Remessa> r;
    for (int i = 2; i <= 14; ++i)
        r.push_back({1, QString::number(i), TCobBanc_TipoOcorrencia(i)});
    return r;
}

// Esperado has to be written in ascending order, because it is compared with the list that Tipos
// builds.
struct CasoRegra {
    const char *Nome;
    QList<TCNAB_Retorno_Tipo> Vistos;
    QList<TCobBanc_TipoOcorrencia> Pendentes;
    QList<int> Esperado;
};

}  // namespace

class RegrasInstrucao : public testing::TestWithParam<CasoRegra> {};

TEST_P(RegrasInstrucao, OfereceOQueAsRespostasPermitem)
{
    const CasoRegra &c = GetParam();
    EXPECT_EQ(Tipos(TSel_ContaBoletoInstrucao::RegrasInstrucao(TodasAsInstrucoes(), c.Vistos, c.Pendentes)), c.Esperado);
}

// A confirmed entry opens the basic set, the registry office adds 7, 8 and 9, and a write-off or
// no answer leaves nothing. A pending 2 blocks everything, while a pending 6 still allows 2, 13
// and 14. The case names become test names, so they must be unique and use letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Tabela, RegrasInstrucao,
    testing::Values(
        CasoRegra{"entrada_confirmada", {TCNAB_RT_ENTRADA_CONFIRMADA}, {}, {2, 5, 6, 10, 11, 13, 14}},
        CasoRegra{"depois_da_baixa", {TCNAB_RT_ENTRADA_CONFIRMADA, TCNAB_RT_BAIXA}, {}, {}},
        CasoRegra{"em_cartorio",
                  {TCNAB_RT_ENTRADA_CONFIRMADA, TCNAB_RT_REMESSA_CARTORIO},
                  {},
                  {2, 5, 6, 7, 8, 9, 10, 11, 13, 14}},
        CasoRegra{"baixa_pendente_bloqueia_tudo", {TCNAB_RT_ENTRADA_CONFIRMADA, TCNAB_RT_REMESSA_CARTORIO}, {2}, {}},
        CasoRegra{"protesto_pendente", {TCNAB_RT_ENTRADA_CONFIRMADA}, {6}, {2, 13, 14}},
        CasoRegra{"sem_resposta", {}, {}, {}}),
    [](const auto &info) { return std::string(info.param.Nome); });

// The bank's own list limits what the rules allow.
TEST(RegrasInstrucaoBanco, SoOQueOBancoAceita)
{
    // The result is what both sides allow: the bank lists 2, 3, 12 and 5, a confirmed entry does
    // not open 3 or 12, and so 2 and 5 remain.
    const std::vector<TCNAB_Remessa> lLista{{1, S2("2"), TCobBanc_TipoOcorrencia(2)},
                                            {1, S2("3"), TCobBanc_TipoOcorrencia(3)},
                                            {1, S2("12"), TCobBanc_TipoOcorrencia(12)},
                                            {1, S2("5"), TCobBanc_TipoOcorrencia(5)}};
    EXPECT_EQ(Tipos(TSel_ContaBoletoInstrucao::RegrasInstrucao(lLista, {TCNAB_RT_ENTRADA_CONFIRMADA}, {})),
              (QList<int>{2, 5}));
    // Banks 33 and 8 share the tables kept under 353, while a bank such as 1 uses its own code.
    EXPECT_EQ(TSel_ContaBoletoInstrucao::BancoDasTabelas(33), 353);
    EXPECT_EQ(TSel_ContaBoletoInstrucao::BancoDasTabelas(8), 353);
    EXPECT_EQ(TSel_ContaBoletoInstrucao::BancoDasTabelas(1), 1);
}

// Instructions over the boletos of account 200 registered at the fake Banco do Brasil, and
// over instalment 1001 (Itaú) sent in a file.
class Instrucao : public BoletoWS {
protected:
    void SetUp() override
    {
        BoletoWS::SetUp();
        if (HasFatalFailure())
            return;
        // Dialogo gives access to a replaceable function shared by all lists. This one notes what
        // was offered and answers at once with Escolha, so no window waits for input.
        TSel_ContaBoletoInstrucao::Dialogo() = [this](TInstrucaoType t) {
            Oferecidas = Tipos(t);
            return Escolha;
        };
    }
    void TearDown() override
    {
        // The function holds the fixture's address and has to be dropped before the fixture is
        // destroyed.
        TSel_ContaBoletoInstrucao::Dialogo() = nullptr;
        BoletoWS::TearDown();
    }
    // Has to run before Lista, which reads the time of the confirmed registration from the log
    // that this leaves behind.
    void Registrar() { SelecaoWs()->Execute(false); }
    // The list on one instalment, its clock minutes after the first confirmed registration.
    std::unique_ptr<TSel_ContaBoletoInstrucao> Lista(qint32 pParcela, int pMinutos = 90)
    {
        std::unique_ptr<TSel_ContaBoletoInstrucao> s(TBase::Create<TSel_ContaBoletoInstrucao>(nullptr));
        const QDateTime lPrimeiro = DateTimeToQDateTime(
            Valor(S2("select min(DATA_HORA_ENVIO) from CNAB_WS_LOG where STATUS_RETORNO = 0 and FK_CONTA_PARCELA = %1")
                      .arg(pParcela))
                .AsDateTime());
        // The clock is fixed at the first confirmed registration plus the given minutes, so the
        // one-hour rule does not depend on how long the test takes. The default of 90 is past the
        // limit. Values are captured by copy because the function outlives this call.
        s->RelogioEstacao = [lPrimeiro, pMinutos] { return lPrimeiro.addSecs(pMinutos * 60); };
        s->ParcelaID = pParcela;
        s->Abrir();
        return s;
    }
    // Left at its default, it stands for an operator who closes the dialogue without choosing.
    TResultInstrucao Escolha;
    // Stays empty until the dialogue is called, which shows whether an error came before or after
    // that point.
    QList<int> Oferecidas;
};

TEST_F(Instrucao, ListaSoOQueChegouAoBancoSemRepetir)
{
    Registrar();
    std::unique_ptr<TSel_ContaBoletoInstrucao> s(TBase::Create<TSel_ContaBoletoInstrucao>(nullptr));
    s->Empresa = 21;
    s->Abrir();
    EXPECT_EQ(s->DtSet()->RecordCount(), 3);  // 1001 to 1003 never went to the bank
    s->Empresa = 21;
    s->Tipo = CobBancStFt_Confirmado;
    s->Abrir();
    EXPECT_EQ(s->DtSet()->RecordCount(), 3);
    // Tipo has to be set again before each Abrir that filters by it, since opening the list resets
    // it.
    s->Tipo = CobBancStFt_Baixado;
    s->Abrir();
    EXPECT_EQ(s->DtSet()->RecordCount(), 0);
    EXPECT_EQ(s->Tipo, 255);  // cleared by Abrir
    EXPECT_EQ(ErroDe([&] { s->Executar(); }), S2("Nenhum registro foi selecionado!"));
}

TEST_F(Instrucao, UmaHoraDepoisDoRegistro)
{
    Registrar();
    Escolha = {};  // the operator gives up
    // At 59 minutes the call stops before the dialogue, so nothing has been offered; at 61 the
    // dialogue opens, and giving up there returns -1.
    EXPECT_EQ(ErroDe([&] { Lista(2001, 59)->Executar(); }),
              S2("É necessário aguardar uma hora após a geração do boleto para realizar o envio de instruções!"));
    EXPECT_TRUE(Oferecidas.isEmpty());
    auto s = Lista(2001, 61);
    EXPECT_EQ(s->Executar(), -1);
    EXPECT_TRUE(Oferecidas.contains(2)) << Oferecidas.size();
    EXPECT_FALSE(Oferecidas.contains(3));
    EXPECT_FALSE(Oferecidas.contains(12));
}

TEST_F(Instrucao, SemRegistroConfirmadoNadaEEnviado)
{
    // The refusal has to be in place before the registration, so that 2002 gets no confirmed entry
    // in the log.
    Recusar << S2("2002");
    Registrar();
    Executar(S2("update CONTA_PARCELA set CNAB_STATUS = 1 where ID = 2002"));
    // The list is built on 2001 because Lista takes its clock from a confirmed registration, which
    // 2002 does not have; the instalment is switched afterwards.
    auto s = Lista(2001);
    s->ParcelaID = 2002;
    s->Abrir();
    ASSERT_EQ(s->DtSet()->RecordCount(), 0);  // never registered: not in the list
    // The instalment straight, as the renegotiation asks it.
    Executar(S2("insert into CNAB_WS (ID, FK_CONTA_PARCELA) values (gen_id(GEN_CNAB_WS, 1), 2002)"));
    s->ParcelaID = 2002;
    s->Abrir();
    ASSERT_EQ(s->DtSet()->RecordCount(), 1);
    // ExecuteWs is given the value and the kind directly, without a dialogue. Being in the list is
    // not enough: the missing confirmation must stop it before any request leaves, so Alteracoes
    // stays empty.
    EXPECT_EQ(ErroDe([&] { s->ExecuteWs(Variant::FromDate(Date() + 20), 5); }),
              S2("Boleto sem registro confirmado no banco: não é possível enviar instruções."));
    EXPECT_TRUE(Alteracoes.isEmpty());
}

TEST_F(Instrucao, PedidoDeBaixaConfirmadoMarcaBaixadoERegistraComoConfirmado)
{
    Registrar();
    Escolha.FTipo = 2;
    auto s = Lista(2001);
    // The return value is the id of the alteration row, used below to read its status. A write-off
    // that the bank confirms marks the instalment in the same call.
    const qint32 lId = s->Executar();
    ASSERT_GT(lId, 0);
    ASSERT_EQ(Alteracoes.size(), 1);
    EXPECT_TRUE(Alteracoes.first().startsWith(S2("POST /cobrancas/v2/boletos/"))) << Alteracoes.first().toStdString();
    EXPECT_TRUE(Alteracoes.first().contains(S2("/baixar")));
    EXPECT_EQ(Texto(S2("select CHK_CNAB_BAIXADO from CONTA_PARCELA where ID = 2001")), S2("S"));
    EXPECT_EQ(Inteiro(S2("select STATUS from CNAB_LOTE_ALTERACAO where ID = %1").arg(lId)), 2);
    EXPECT_EQ(Inteiro(S2("select count(*) from CNAB_WS_LOG where FK_CONTA_PARCELA = 2001 and TIPO = 2 and "
                         "ALTERACAO_CODIGO = 2 and STATUS_RETORNO = 0")),
              1);
    EXPECT_TRUE(s->Erro.isEmpty());
}

TEST_F(Instrucao, RecusadaPeloBancoFicaComoErroComOMotivo)
{
    Registrar();
    // Set after Registrar, so the registration succeeds and it is the alteration that the fake
    // bank turns down. Executar does not throw for this: the reason is in Erro and in the row.
    RecusarAlteracao = true;
    Escolha.FTipo = 10;
    Escolha.FValue = Variant(10.0);
    auto s = Lista(2001);
    const qint32 lId = s->Executar();
    EXPECT_EQ(s->Erro, S2("Data de vencimento invalida"));
    EXPECT_EQ(Inteiro(S2("select STATUS from CNAB_LOTE_ALTERACAO where ID = %1").arg(lId)), 3);
    EXPECT_EQ(Texto(S2("select ERRO from CNAB_LOTE_ALTERACAO where ID = %1").arg(lId)), S2("Data de vencimento invalida"));
    // Nothing of it applied here.
    EXPECT_EQ(Valor(S2("select coalesce(VALOR_DESCONTO, 0) from CONTA_PARCELA where ID = 2001")).AsDouble(), 0.0);
}

TEST_F(Instrucao, DescontoMudaOTotalDaContaPelaDiferenca)
{
    Registrar();
    // Starts from a discount of 5 on both the instalment and the account. Changing it to 10 adds
    // the difference, 10 - 5 = 5, to the total, giving 10; adding the whole new value would give
    // 15.
    Executar(S2("update CONTA_PARCELA set VALOR_DESCONTO = 5 where ID = 2001"));
    Executar(S2("update CONTA set TOTAL_DESCONTO = 5 where ID = 200"));
    Escolha.FTipo = 10;
    Escolha.FValue = Variant(10.0);
    auto s = Lista(2001);
    s->Executar();
    EXPECT_TRUE(s->Erro.isEmpty()) << s->Erro.toStdString();
    EXPECT_EQ(Valor(S2("select VALOR_DESCONTO from CONTA_PARCELA where ID = 2001")).AsDouble(), 10.0);
    EXPECT_EQ(Valor(S2("select TOTAL_DESCONTO from CONTA where ID = 200")).AsDouble(), 10.0);
}

TEST_F(Instrucao, RenegociacaoMoveOVencimentoPeloBanco)
{
    Registrar();
    RegistrarFormulariosCobranca();
    // Set again after the forms are registered, so that the test's own answer is in place whatever
    // that registration installs.
    TSel_ContaBoletoInstrucao::Dialogo() = [this](TInstrucaoType t) {
        Oferecidas = Tipos(t);
        return Escolha;
    };
    // The registration an hour back, as the renegotiation meets it.
    Executar(S2("update CNAB_WS_LOG set DATA_HORA_ENVIO = DATA_HORA_ENVIO - 1"));
    const TDateTime lNova = Date() + 40;
    auto &p = TPortaFinanceiro::Instancia();
    EXPECT_EQ(p.AlterarVencimentoBoletoWs(2002, lNova), QString());
    EXPECT_EQ(DateOf(Valor(S2("select DATA_VENCIMENTO from CONTA_PARCELA where ID = 2002")).AsDateTime()), lNova);
    // The accepted date is written to the instalment directly, and no alteration row is kept for
    // it.
    EXPECT_EQ(Inteiro(S2("select count(*) from CNAB_LOTE_ALTERACAO where FK_CONTA_PARCELA = 2002")), 0);
    RecusarAlteracao = true;
    EXPECT_EQ(p.AlterarVencimentoBoletoWs(2003, lNova), S2("Data de vencimento invalida"));
    EXPECT_NE(DateOf(Valor(S2("select DATA_VENCIMENTO from CONTA_PARCELA where ID = 2003")).AsDateTime()), lNova);
    // The port is a single shared instance, so the function registered above is taken out again
    // for later tests.
    p.AlterarVencimentoBoletoWs = nullptr;
}

TEST_F(Instrucao, PeloArquivoSoDepoisDeConfirmadoEFalhaDasRegrasAparece)
{
    // 1001 went in a file and the bank confirmed it (Itaú's code 2).
    Executar(S2("insert into CNAB_LOTE (ID, FK_CONTA_CORRENTE, DATA_HORA) values (900, 341, current_timestamp)"));
    Executar(S2("insert into CNAB_LOTE_ITEM (ID, FK_CNAB_LOTE, FK_CONTA_PARCELA) values (901, 900, 1001)"));
    // On the file road, CNAB_STATUS 2 together with the answer logged below makes the instalment
    // eligible; the checks further down turn the status back to 1 and lose every instruction.
    Executar(S2("update CONTA_PARCELA set CNAB_STATUS = 2, TIPO_GERACAO_BOLETO = 1, NOSSO_NUMERO = '77' where ID = 1001"));
    Executar(S2("insert into CONTA_PARCELA_CNAB_LOG (ID, FK_CONTA_PARCELA, RETORNO_CODIGO) values (1, 1001, 2)"));
    std::unique_ptr<TSel_ContaBoletoInstrucao> s(TBase::Create<TSel_ContaBoletoInstrucao>(nullptr));
    s->ParcelaID = 1001;
    s->Abrir();
    ASSERT_EQ(s->DtSet()->RecordCount(), 1);
    Escolha.FTipo = 5;
    Escolha.FValue = Variant::FromDate(Date() + 30);
    EXPECT_EQ(s->Executar(), 0);  // a due-date change by file writes no alteration row
    EXPECT_TRUE(Oferecidas.contains(5));
    EXPECT_EQ(DateOf(Valor(S2("select DATA_VENCIMENTO from CONTA_PARCELA where ID = 1001")).AsDateTime()), Date() + 30);
    // Unlike the due date, which changes here at once, a write-off by file waits for the bank: its
    // row stays at status 0 and the instalment is not yet marked as written off.
    Escolha.FTipo = 2;
    const qint32 lId = s->Executar();
    EXPECT_EQ(Inteiro(S2("select STATUS from CNAB_LOTE_ALTERACAO where ID = %1").arg(lId)), 0);
    EXPECT_EQ(Texto(S2("select coalesce(CHK_CNAB_BAIXADO, 'N') from CONTA_PARCELA where ID = 1001")), S2("N"));
    // The pending write-off blocks everything.
    EXPECT_EQ(ErroDe([&] { s->Executar(); }), S2("Nenhuma instrução disponível para essa conta!"));
    // Not confirmed: no file-road instruction.
    Executar(S2("delete from CNAB_LOTE_ALTERACAO"));
    Executar(S2("update CONTA_PARCELA set CNAB_STATUS = 1 where ID = 1001"));
    EXPECT_EQ(ErroDe([&] { s->Executar(); }), S2("Nenhuma instrução disponível para essa conta!"));
    // Rules that cannot be read (a bank without answer tables) are reported as such.
    Executar(S2("update CONTA_PARCELA set CNAB_STATUS = 2, FK_CONTA_CORRENTE = 999 where ID = 1001"));
    s->ParcelaID = 1001;
    s->Abrir();
    QString m;
    // The message stays empty if nothing is thrown, and the comparison below then fails.
    try {
        s->Executar();
    } catch (const Exception &e) {
        m = e.Message();
    }
    EXPECT_EQ(m, S2("Biblioteca não compativel com esse banco!"));
}
