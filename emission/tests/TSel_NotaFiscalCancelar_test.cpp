#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include "BaseEnvioSefaz.h"
#include "TDtSetTemp.h"
#include "TField.h"
#include "emission/TCns_NotaFiscalCancelarSubs.h"
#include "CancelamentoNaTela.h"
#include "emission/TSel_NotaFiscalCancelar.h"
#include "uT_TipoComumException.h"

// The cancellation list of the screens: which invoices it offers, the deadline check with
// its confirmation word, the batch run that reports its failures at the end, and the
// cancellation by substitution.

namespace {

class SelecaoCancelar : public BaseEnvioSefaz {
protected:
    void SetUp() override
    {
        BaseEnvioSefaz::SetUp();
        if (HasFatalFailure())
            return;
        TOtr_NotaFiscalCancelar::CancelarNaSefaz() = &TExp_NotaFiscalEletronica::CancelarDaCanceladora;
        // The operator types back the word shown (or what FDigitar says), counted.
        TPortaMensagem::SetDigitar([this](const QString &pTitulo, const QString &pPrompt, QString &pValor) {
            FPrompts << pTitulo + S("|") + pPrompt;
            const QRegularExpressionMatch m = QRegularExpression(S("\"([A-Za-z]+)\"$")).match(pPrompt);
            pValor = FDigitar ? FDigitar(m.captured(1)) : m.captured(1);
            return true;
        });
        FSel.reset(TBase::Create<TSel_NotaFiscalCancelar>(nullptr));
    }
    void TearDown() override
    {
        FSel.reset();
        TOtr_NotaFiscalCancelar::CancelarNaSefaz() = {};
        BaseEnvioSefaz::TearDown();
    }

    // An invoice as the road leaves an authorised one, without the authority: status 1 and
    // a document row received pMinutos ago.
    qint32 Autorizada(int pPedido, int pNumero, int pModelo, int pMinutos)
    {
        const qint32 n = NotaPadrao(pPedido, pNumero);
        Executar(S("update NOTA_FISCAL set STATUS = 1, MODELO_DOC_FISCAL = %1 where ID = %2").arg(pModelo).arg(n));
        const QString lRecebimento = pMinutos < 0 ? S("null") : S("dateadd(%1 minute to current_timestamp)").arg(-pMinutos);
        Executar(S("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, CHAVE_ACESSO, XML_TIPO, DATA_RECEBIMENTO) values "
                   "(gen_id(GEN_NOTA_FISCAL_NFE, 1), %1, '3524%2', %3, %4)")
                     .arg(n)
                     .arg(n, 40, 10, QLatin1Char('0'))
                     .arg(pModelo == 33 ? 14 : 0)
                     .arg(lRecebimento));
        return n;
    }
    void Listar(qint32 pEmpresa = 21)
    {
        FSel->EmpresaID = pEmpresa;
        FSel->ModeloNota = ModNt_Todos;
        FSel->Abrir();
        FSel->MarcaDesmarcaTodos(true);
    }
    QList<qint32> Linhas()
    {
        QList<qint32> r;
        TDtSetTemp *d = FSel->DtSet();
        for (d->First(); !d->Eof(); d->Next())
            r << d->FieldByName(S("ID"))->AsInteger();
        return r;
    }

    std::unique_ptr<TSel_NotaFiscalCancelar> FSel;
    QStringList FPrompts;
    std::function<QString(const QString &)> FDigitar;
};

}  // namespace

// Only numbered printed invoices with their authorised document are offered; an NFC-e is
// listed by its ID and model as the invoice screen opens it.
TEST_F(SelecaoCancelar, OfereceSoAsAutorizadasNumeradas)
{
    const qint32 lNFe = Autorizada(10, 1001, 24, 10);
    const qint32 lNFCe = Autorizada(11, 1002, 33, 10);
    const qint32 lSemDocumento = NotaPadrao(12, 1003);
    Executar(S("update NOTA_FISCAL set STATUS = 1 where ID = %1").arg(lSemDocumento));
    const qint32 lCancelada = Autorizada(13, 1004, 24, 10);
    Executar(S("update NOTA_FISCAL set STATUS = 2 where ID = %1").arg(lCancelada));
    Listar();
    const QList<qint32> lLinhas = Linhas();
    EXPECT_EQ(QSet<qint32>(lLinhas.begin(), lLinhas.end()), (QSet<qint32>{lNFe, lNFCe}));
    FSel->Fechar();
    FSel->ID = lNFCe;
    FSel->Modelo = 33;
    FSel->ModeloNota = ModNt_Todos;
    FSel->Abrir();
    FSel->MarcaDesmarcaTodos(true);
    EXPECT_EQ(Linhas(), QList<qint32>{lNFCe});
    EXPECT_EQ(FSel->SelecionadoCount(), 1);
}

// São Paulo gives an NF-e 1,440 minutes: 23 h 59 min passes, one minute later the word is
// asked once for all late invoices; no receipt time always asks; another case is refused.
TEST_F(SelecaoCancelar, PrazoDoEstadoEPalavraDeConfirmacao)
{
    struct Caso {
        const char *nome;
        QList<int> minutos;  // per invoice; -1 for no receipt time
        int perguntas;
    };
    const Caso kCasos[] = {
        {"dentro_do_prazo", {1439}, 0},
        {"um_minuto_depois", {1441}, 1},
        {"varias_atrasadas_uma_pergunta", {1500, 2000, 10}, 1},
        {"sem_recebimento", {-1}, 1},
    };
    int lPedido = 20;
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(c.nome);
        Executar(S("update NOTA_FISCAL set STATUS = 2"));
        FPrompts.clear();
        for (int m : c.minutos)
            Autorizada(lPedido, 1000 + lPedido, 24, m), ++lPedido;
        Listar();
        ASSERT_EQ(Erro([&] { FSel->Prevalidar(); }), S("<sem erro>"));
        EXPECT_EQ(FPrompts.size(), c.perguntas);
        if (!FPrompts.isEmpty()) {
            EXPECT_TRUE(FPrompts.first().startsWith(S("Validação|Conforme portaria CAT 162/2008, a NF-e do estado de SP só "
                                                      "pode ser cancelada em um prazo maximo de 24 Horas\rPorém, a Nfe Nro: ")))
                << FPrompts.first().toStdString();
            EXPECT_TRUE(FPrompts.first().contains(S(", além de poder ter outra(s)  NF-e(s) selecionada(s) acima do prazo "
                                                    "citado\r\n\r\nPara continuar o cancelamento digite: \"")));
        }
        // The whole list is back after the check.
        EXPECT_EQ(FSel->DtSet()->RecordCount(), c.minutos.size());
        FSel->Fechar();
    }
    // The word in another case, or the dialog left, stops the run.
    Autorizada(lPedido, 1000 + lPedido, 24, 5000);
    Listar();
    FDigitar = [](const QString &w) { return w.toUpper() == w ? w.toLower() : w.toUpper(); };
    try {
        FSel->Prevalidar();
        ADD_FAILURE() << "aceitou a palavra errada";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), S("Texto digitado incorretamente, processo cancelado!!"));
    }
}

// An NFC-e late in a 30-minute state: the prompt names the NFC-e and its limit.
TEST_F(SelecaoCancelar, NFCeAtrasadaNoPrazoDe30Minutos)
{
    Autorizada(10, 1001, 33, 31);
    Listar();
    ASSERT_EQ(Erro([&] { FSel->Prevalidar(); }), S("<sem erro>"));
    ASSERT_EQ(FPrompts.size(), 1);
    EXPECT_TRUE(FPrompts.first().contains(S("a NFC-e do estado de SP só pode ser cancelada em um prazo maximo de 30 "
                                            "Minutos\rPorém, a NFC-e Nro: 1001 foi emitida em : ")))
        << FPrompts.first().toStdString();
}

TEST(PalavraConfirmacao, ConcordoComCaixaSorteada)
{
    QSet<QString> lVistas;
    for (int i = 0; i < 200; ++i) {
        const QString w = TSel_NotaFiscalCancelar::PalavraConfirmacao();
        EXPECT_EQ(w.toLower(), QStringLiteral("concordo"));
        lVistas << w;
    }
    EXPECT_GT(lVistas.size(), 10);
}

TEST(JustificativaCancelamento, QuinzeCaracteresSemBrancosDasPontas)
{
    EXPECT_FALSE(TSel_NotaFiscalCancelar::JustificativaValida(QString(15, QLatin1Char(' '))));
    EXPECT_FALSE(TSel_NotaFiscalCancelar::JustificativaValida(QStringLiteral("  14 CARACTERES  ")));
    EXPECT_TRUE(TSel_NotaFiscalCancelar::JustificativaValida(QStringLiteral("QUINZE CARACTER")));
    EXPECT_EQ(TSel_NotaFiscalCancelar::LegendaPrazo(24, 480), QStringLiteral("8 Horas"));
    EXPECT_EQ(TSel_NotaFiscalCancelar::LegendaPrazo(33, 480), QStringLiteral("7 Dias"));
    EXPECT_EQ(TSel_NotaFiscalCancelar::LegendaPrazo(33, 1440), QStringLiteral("24 Horas"));
    EXPECT_EQ(TSel_NotaFiscalCancelar::LegendaPrazo(24, 30), QStringLiteral("7 Dias"));
}

// Three invoices issued at the authority, the second put back into unsent contingency after
// it was listed: the first and third end cancelled, only the second is reported.
TEST_F(SelecaoCancelar, SegundaDeTresFalhaAsOutrasCanceladas)
{
    const qint32 a = NotaPadrao(10, 1001);
    const qint32 b = NotaPadrao(11, 1002);
    const qint32 c = NotaPadrao(12, 1003);
    for (qint32 n : {a, b, c})
        ASSERT_EQ(Emitir(n), S("<sem erro>"));
    Listar();
    ASSERT_EQ(FSel->SelecionadoCount(), 3);
    Executar(S("update NOTA_FISCAL set NFE_FORMA_EMISSAO = 4, NFE_FORMA_EMISSAO_STATUS = 1 where ID = %1").arg(b));
    FSel->FJustificativa = S("CLIENTE DESISTIU DA COMPRA");
    const QString lErro = Erro([&] { FSel->Execute(); });
    const QString lNroB = Coluna(b, "NRO_NOTA");
    EXPECT_EQ(lErro, S("As Seguintes Notas Fiscais não foram canceladas:\rA Nota Fiscal NRO: ") + lNroB
                         + S("\rNão é possivel cancelar NF-E Contingencia, ainda não enviadas ao governo!"));
    EXPECT_EQ(Coluna(a, "STATUS"), S("2"));
    EXPECT_EQ(Coluna(b, "STATUS"), S("1"));
    EXPECT_EQ(Coluna(c, "STATUS"), S("2"));
    EXPECT_EQ(Coluna(c, "CANCELAMENTO_JUSTIFICATIVA"), S("CLIENTE DESISTIU DA COMPRA"));
    EXPECT_EQ(Fake.ChavesCanceladas().size(), 2);
    EXPECT_EQ(FSel->DtSet()->RecordCount(), 3);
}

// The e-mail after a cancellation at SEFAZ goes through its hook; its failure is a warning
// and the cancellation stands.
TEST_F(SelecaoCancelar, EmailDoCancelamentoPeloGancho)
{
    const qint32 n = NotaPadrao(10, 1001);
    ASSERT_EQ(Emitir(n), S("<sem erro>"));
    QList<qint32> lEnviadas;
    TOtr_NotaFiscalCancelar::EnviarEmailCancelamento() = [&](qint32 pNota) {
        lEnviadas << pNota;
        throw TExceptionValidacao(S("servidor recusou"));
    };
    Listar();
    FSel->FJustificativa = S("CLIENTE DESISTIU DA COMPRA");
    const QString lErro = Erro([&] { FSel->Execute(); });
    TOtr_NotaFiscalCancelar::EnviarEmailCancelamento() = {};
    EXPECT_EQ(lErro, S("<sem erro>"));
    EXPECT_EQ(lEnviadas, QList<qint32>{n});
    EXPECT_TRUE(FAvisos.contains(S("Erro ao tentar enviar E-Mail:servidor recusou"))) << FAvisos.join(S("|")).toStdString();
    EXPECT_EQ(Coluna(n, "STATUS"), S("2"));
}

// The substitution: 168 hours in every state, the substitute's conditions, a number found
// twice, and the cancellation by substitution at the authority.
TEST_F(SelecaoCancelar, SubstituicaoPrazoCandidatasECancelamento)
{
    // 167 hours passes without the word even in a 30-minute state; 169 needs it.
    TCns_NotaFiscalCancelarSubs::Prevalidar(Valor(S("select dateadd(-167 hour to current_timestamp) from rdb$database")));
    EXPECT_EQ(FPrompts.size(), 0);
    TCns_NotaFiscalCancelarSubs::Prevalidar(Valor(S("select dateadd(-169 hour to current_timestamp) from rdb$database")));
    ASSERT_EQ(FPrompts.size(), 1);
    EXPECT_TRUE(FPrompts.first().startsWith(S("Validação|Cancelamento de NFC-e por substituição pode ser executado sem "
                                              "problemas em um prazo máximo de 168 horas.\rPorém, essa NFC-e foi emitida "
                                              "em : ")));
    TCns_NotaFiscalCancelarSubs::Prevalidar(Variant());
    EXPECT_EQ(FPrompts.size(), 2);

    const qint32 lOrigem = NotaPadrao(10, 1001);
    FazerNFCe(lOrigem);
    ASSERT_EQ(Emitir(lOrigem), S("<sem erro>"));
    const qint32 lValida = NotaPadrao(11, 1002);
    FazerNFCe(lValida);
    ASSERT_EQ(Emitir(lValida), S("<sem erro>"));
    const QString lNumero = Coluna(lValida, "NRO_NOTA");
    const QString lFiltro = TCns_NotaFiscalCancelarSubs::FiltroSubstituta(21, lOrigem);
    // Issued normally: no substitute.
    EXPECT_EQ(TCns_NotaFiscalCancelarSubs::SubstitutasDeNumero(lFiltro, lNumero), QList<qint32>());
    // Offline contingency not transmitted yet: none either; transmitted: the one.
    Executar(S("update NOTA_FISCAL set NFE_FORMA_EMISSAO = 7, NFE_FORMA_EMISSAO_STATUS = 1 where ID = %1").arg(lValida));
    EXPECT_EQ(TCns_NotaFiscalCancelarSubs::SubstitutasDeNumero(lFiltro, lNumero), QList<qint32>());
    Executar(S("update NOTA_FISCAL set NFE_FORMA_EMISSAO_STATUS = 2 where ID = %1").arg(lValida));
    EXPECT_EQ(TCns_NotaFiscalCancelarSubs::SubstitutasDeNumero(lFiltro, lNumero), QList<qint32>{lValida});
    // The NFC-e being cancelled never substitutes itself.
    Executar(S("update NOTA_FISCAL set NFE_FORMA_EMISSAO = 7, NFE_FORMA_EMISSAO_STATUS = 2 where ID = %1").arg(lOrigem));
    EXPECT_EQ(TCns_NotaFiscalCancelarSubs::SubstitutasDeNumero(lFiltro, Coluna(lOrigem, "NRO_NOTA")), QList<qint32>());
    EXPECT_EQ(TCns_NotaFiscalCancelarSubs::SubstitutasDeNumero(lFiltro, S("1 or 1=1")), QList<qint32>());
    Executar(S("update NOTA_FISCAL set NFE_FORMA_EMISSAO = 0, NFE_FORMA_EMISSAO_STATUS = 0 where ID = %1").arg(lOrigem));

    // The list of the screen holds the normally issued NFC-e only.
    std::unique_ptr<TCns_NotaFiscalCancelarSubs> lCns(TBase::Create<TCns_NotaFiscalCancelarSubs>(nullptr));
    lCns->Pesquisar(21, 0, 0, QString(), 0, 0, 0);
    ASSERT_EQ(lCns->DtSet()->RecordCount(), 1);
    EXPECT_EQ(lCns->DtSet()->FieldByName(S("ID"))->AsInteger(), lOrigem);
    EXPECT_TRUE(TCns_NotaFiscalCancelarSubs::DescricaoNota(lValida).startsWith(lNumero + S(" - ")));
    EXPECT_TRUE(Erro([&] { TCns_NotaFiscalCancelarSubs::ValidarSubstituicao(false, S("CLIENTE DESISTIU DA COMPRA")); })
                    .contains(S("É obrigatório preencher a nota substituita (válida)")));

    std::unique_ptr<TOtr_NotaFiscalCancelar> c(TBase::Create<TOtr_NotaFiscalCancelar>(nullptr));
    ASSERT_EQ(Erro([&] {
                  TCns_NotaFiscalCancelarSubs::Cancelar(c.get(), lOrigem, S("1001"), S("VENDA EMITIDA EM CONTINGENCIA"),
                                                        lValida);
              }),
              S("<sem erro>"));
    EXPECT_EQ(Coluna(lOrigem, "STATUS"), S("2"));
    EXPECT_EQ(Coluna(lOrigem, "CANCELAMENTO_TIPO"), S("1"));
    EXPECT_EQ(Inteiro(S("select count(*) from NOTA_FISCAL_LOTE where FK_NOTA_FISCAL_ORIGEM = %1 and "
                        "FK_NOTA_FISCAL_DESTINO = %2")
                          .arg(lOrigem)
                          .arg(lValida)),
              1);
    EXPECT_TRUE(Valor(S("select XML_ARQUIVO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1 and XML_TIPO = 15").arg(lOrigem))
                    .AsString()
                    .contains(S("<tpEvento>110112</tpEvento>")));
    // A second run on the cancelled invoice leaves it as it is.
    EXPECT_EQ(Erro([&] {
                  TCns_NotaFiscalCancelarSubs::Cancelar(c.get(), lOrigem, S("1001"), S("VENDA EMITIDA EM CONTINGENCIA"),
                                                        lValida);
              }),
              S("<sem erro>"));
    EXPECT_EQ(Fake.ChavesCanceladas().size(), 1);
}

// The screen as the invoice screen opens it, its refusals, the justification dialog's rule and
// the import of a cancellation file.
TEST_F(SelecaoCancelar, TelaAbertaNaNotaJustificativaEImportacao)
{
    const qint32 lNFCe = Autorizada(10, 1001, 33, 10);
    EXPECT_EQ(CancelamentoNaTela::AbertaNaNota(lNFCe, 33), S("1:1"));
    EXPECT_EQ(CancelamentoNaTela::CancelarSemMarcar(), S("Selecione algum registro a ser cancelado!"));
    FAvisos.clear();
    EXPECT_EQ(CancelamentoNaTela::Justificar(QString(15, QLatin1Char(' '))), S("<aberta>"));
    EXPECT_EQ(FAvisos, QStringList{S("É obrigatório entrar com uma justificativa de no minimo 15 caracteres")});
    EXPECT_EQ(CancelamentoNaTela::Justificar(S(" QUINZE CARACTER ")), S("QUINZE CARACTER"));

    EXPECT_EQ(CancelamentoNaTela::Importar(S("  "), 0), S("Selecione o arquivo antes de fazer a importação !|  "));
    const QString lChave = Valor(S("select CHAVE_ACESSO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1").arg(lNFCe))
                               .AsString();
    // A path longer than any edit's width: the field must take it whole.
    const QString lPasta = FTemporaria.filePath(S("xml recebidos do escritorio de contabilidade em dezembro"));
    ASSERT_TRUE(QDir().mkpath(lPasta));
    const QString lArquivo = lPasta + S("/cancelamento-nfce.xml");
    QFile f(lArquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(S("<?xml version=\"1.0\"?><procEventoNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><evento><infEvento>"
              "<tpAmb>2</tpAmb><chNFe>%1</chNFe><tpEvento>110111</tpEvento><detEvento><nProt>1</nProt></detEvento>"
              "</infEvento></evento><retEvento><infEvento><tpAmb>2</tpAmb><xMotivo>Evento registrado</xMotivo>"
              "<dhRegEvento>2024-03-05T14:07:09-03:00</dhRegEvento></infEvento></retEvento></procEventoNFe>")
                .arg(lChave)
                .toUtf8());
    f.close();
    FAvisos.clear();
    EXPECT_EQ(CancelamentoNaTela::Importar(lArquivo, 0), S("|"));
    EXPECT_EQ(FAvisos, QStringList{S("Processo concluído!")});
    EXPECT_EQ(Coluna(lNFCe, "STATUS"), S("2"));
    // Nothing reached the authority: the cancellation was made elsewhere.
    EXPECT_EQ(Fake.Eventos(), 0);
}
