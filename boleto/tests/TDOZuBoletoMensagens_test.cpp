// The default instruction texts of a title and the component's e-mail.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "DOZuMail.h"
#include "DateUtils.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuBoletoFCClass.h"

namespace {

// Checks the default texts that AdicionarMensagensPadroes appends for a title, and the message
// that EnviarEmail builds. Each row of the message table brings a function that fills a title; the
// parameterised test runs it on a fresh component and compares the complete list text, so order
// and blank lines count too. For the e-mail, a mailer that notes each call as a string and a print
// component that creates an empty file let the whole sequence of calls be compared as one list.
// The last test keeps the same component, mailer and print component through its successive sends,
// so what an earlier step set still holds in the later ones.
struct TCasoMensagem {
    const char *Nome;
    // Runs after the due date and the value are set, so a row can count on both or override them.
    std::function<void(TDOZuTitulo &)> Preencher;
    // One entry for each line added after the existing one; a null QString expects a line that is
    // added but blank.
    QStringList Esperado;
};

// The rows write their dates as offsets from this day: Venc() + 2 is the 17/01/2025 of the
// expected text.
TDateTime Venc() { return EncodeDate(2025, 1, 15); }

class MensagensPadroes : public testing::TestWithParam<TCasoMensagem> {};

TEST_P(MensagensPadroes, TextoDoTitulo)
{
    TDOZuBoleto b;
    b.Banco().SetTipoCobranca(cobBancoDoBrasil);
    TDOZuTitulo &t = *b.CriarTituloNaLista();
    t.SetVencimento(Venc());
    // The raw figure has four decimals, so this is 255.55. The ten per cent discount row gives
    // 25.555, shown rounded as 25,56.
    t.SetValorDocumento(Currency::FromRaw(2555500));
    GetParam().Preencher(t);
    TStringList l;
    // A line already in the list shows that the method appends and does not clear what the caller
    // put there.
    l.Add(QStringLiteral("do título"));
    b.AdicionarMensagensPadroes(t, l);
    // Text() ends each line with CR LF, the last one included, hence the extra break after the
    // join.
    EXPECT_EQ(l.Text(), (QStringList{QStringLiteral("do título")} + GetParam().Esperado).join(QStringLiteral("\r\n")) +
                            QStringLiteral("\r\n"));
}

// The doubled blank after "2,00%" and the leading blank in " 2,00%" belong to the expected texts;
// the comparison is exact, so tidying them fails the rows.
const TCasoMensagem kMensagens[] = {
    {"Multa", [](TDOZuTitulo &t) { t.SetPercentualMulta(2); },
     {QStringLiteral("Cobrar multa de 2,00%  para pagamento após o vencimento.")}},
    {"MultaFixaComData",
     [](TDOZuTitulo &t) {
         t.SetPercentualMulta(12.5);
         // Makes 12.5 an amount, R$ 12,50, where the row above reads its 2 as a percentage.
         t.SetMultaValorFixo(true);
         t.SetDataMulta(Venc() + 2);
     },
     {QStringLiteral("Cobrar multa de R$ 12,50 para pagamento a partir de 17/01/2025.")}},
    {"JurosPorCodigoMora",
     [](TDOZuTitulo &t) {
         t.SetValorMoraJuros(1.5);
         t.SetCodigoMora(QStringLiteral("1"));
         // Set last, so the title is still exempt when the texts are built; the daily interest
         // line therefore comes from the code "1", which prevails over the exempt type.
         t.SetCodigoMoraJuros(cjIsento);
     },
     {QStringLiteral("Cobrar juros de R$ 1,50 por dia de atraso para pagamento após o vencimento.")}},
    {"JurosMensaisComData",
     [](TDOZuTitulo &t) {
         t.SetValorMoraJuros(2);
         t.SetCodigoMoraJuros(cjTaxaMensal);
         t.SetDataMoraJuros(Venc() + 1);
     },
     {QStringLiteral("Cobrar juros de  2,00% ao mês de atraso para pagamento a partir de 16/01/2025.")}},
    {"DescontoPercentualNBR",
     [](TDOZuTitulo &t) {
         t.SetTipoDesconto(tdPercentualAteDataInformada);
         t.SetValorDesconto(10);
         t.SetDataDesconto(EncodeDate(2025, 1, 10));
     },
     {QStringLiteral("Conceder desconto de R$ 25,56 para pagamento até 10/01/2025")}},
    {"DescontoFixoSemDataEhLinhaVazia",
     [](TDOZuTitulo &t) {
         // A discount with no limit date still takes its place in the list, but as an empty line.
         t.SetTipoDesconto(tdValorFixoAteDataInformada);
         t.SetValorDesconto(5);
     },
     {QString()}},
    {"TresDescontos",
     [](TDOZuTitulo &t) {
         // The three discounts are worded separately and in their own order. The second is raw
         // 5000, which is 0.50, and the cancelled third leaves an empty line although it has a
         // value.
         t.SetTipoDesconto(tdValorAntecipacaoDiaCorrido);
         t.SetValorDesconto(1);
         t.SetTipoDesconto2(tdValorAntecipacaoDiaUtil);
         t.SetValorDesconto2(Currency::FromRaw(5000));
         t.SetTipoDesconto3(tdCancelamentoDesconto);
         t.SetValorDesconto3(3);
     },
     {QStringLiteral("Conceder desconto de R$ 1,00 por dia de antecipaçao corrido."),
      QStringLiteral("Conceder desconto de R$ 0,50 por dia de antecipaçao útil."), QString()}},
    {"ProtestoUteisZeroDias",
     [](TDOZuTitulo &t) {
         // A protest date on the due date itself counts 0 working days.
         t.SetTipoDiasProtesto(diUteis);
         t.SetDataProtesto(Venc());
         // An ASSERT inside the lambda leaves only the lambda, so the text comparison still runs
         // after a failure here. The zero is worded as the first working day, not as "0 dias".
         ASSERT_EQ(t.DiasDeProtesto(), 0);
     },
     {QStringLiteral("Protestar no 1º dia útil após o vencimento")}},
    {"ProtestoCorridos",
     [](TDOZuTitulo &t) {
         t.SetTipoDiasProtesto(diCorridos);
         t.SetDataProtesto(Venc() + 5);
     },
     {QStringLiteral("Protestar em 5 dias corridos após o vencimento")}},
    {"AbatimentoComData",
     [](TDOZuTitulo &t) {
         // Raw 12345600 is 1234.56, which also brings the thousands point into the text.
         t.SetValorAbatimento(Currency::FromRaw(12345600));
         t.SetDataAbatimento(Venc());
     },
     {QStringLiteral("Conceder abatimento de R$ 1.234,56 para pagamento ate 15/01/2025")}},
    {"LimiteNoVencimento", [](TDOZuTitulo &t) { t.SetDataLimitePagto(Venc()); },
     {QStringLiteral("Não Receber após o Vencimento.")}},
    {"LimiteDepois", [](TDOZuTitulo &t) { t.SetDataLimitePagto(Venc() + 30); },
     {QStringLiteral("Não Receber após 30 dias do vencimento.")}},
    {"OrdemDosTextos",
     [](TDOZuTitulo &t) {
         // Set in the order limit, fine, protest, while the texts come out as protest, fine,
         // limit: the method fixes the order, not the caller.
         t.SetDataLimitePagto(Venc());
         t.SetPercentualMulta(2);
         t.SetTipoDiasProtesto(diCorridos);
         t.SetDataProtesto(Venc() + 10);
     },
     {QStringLiteral("Protestar em 10 dias corridos após o vencimento"),
      QStringLiteral("Cobrar multa de 2,00%  para pagamento após o vencimento."),
      QStringLiteral("Não Receber após o Vencimento.")}},
};

// Nome becomes part of the test name, so it must be unique in the table and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, MensagensPadroes, testing::ValuesIn(kMensagens),
                         [](const auto &i) { return std::string(i.param.Nome); });

// Building the texts changes the title: the code "1" turns the exempt type into cjValorDia. With
// the default message switched off the call leaves both the list and the type as they were.
TEST(MensagensPadroesRegras, CodigoMoraFicaNoTituloESemMensagemPadraoNadaMuda)
{
    TDOZuBoleto b;
    b.Banco().SetTipoCobranca(cobBancoDoBrasil);
    TDOZuTitulo &t = *b.CriarTituloNaLista();
    t.SetVencimento(Venc());
    t.SetValorMoraJuros(1.5);
    t.SetCodigoMora(QStringLiteral("1"));
    t.SetCodigoMoraJuros(cjIsento);
    TStringList l;
    b.SetImprimirMensagemPadrao(false);
    b.AdicionarMensagensPadroes(t, l);
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(t.CodigoMoraJuros(), cjIsento);
    b.SetImprimirMensagemPadrao(true);
    b.AdicionarMensagensPadroes(t, l);
    EXPECT_EQ(t.CodigoMoraJuros(), cjValorDia);
}

// Records the message it was given.
class TMailTeste : public TDOZuMail {
public:
    // Leaves no entry of its own and drops whatever was recorded before it.
    void Clear() override { Registro.clear(); }
    void AddAddress(const QString &AEmail, const QString &) override { Registro << QStringLiteral("to:") + AEmail; }
    void AddCC(const QString &AEmail, const QString &) override { Registro << QStringLiteral("cc:") + AEmail; }
    void AddBCC(const QString &AEmail) override { Registro << QStringLiteral("bcc:") + AEmail; }
    void AddReplyTo(const QString &AEmail, const QString &) override { Registro << QStringLiteral("reply:") + AEmail; }
    void SetSubject(const QString &AValue) override { Registro << QStringLiteral("subject:") + AValue; }
    void SetBody(const QString &AValue) override { Registro << QStringLiteral("body:") + AValue; }
    void SetAltBody(const QString &AValue) override { Registro << QStringLiteral("alt:") + AValue; }
    void ClearAttachments() override { Registro << QStringLiteral("clear-attachments"); }
    void AddAttachment(const QByteArray &, const QString &ANome) override { Registro << QStringLiteral("bytes:") + ANome; }
    // Records the same prefix as the longer overload does for a file that is not embedded.
    void AddAttachmentFile(const QString &AArquivo, const QString &ADescricao) override
    {
        Registro << QStringLiteral("file:") + AArquivo + u'|' + ADescricao;
    }
    void AddAttachmentFile(const QString &AArquivo, const QString &ADescricao, bool AEmbutido) override
    {
        Registro << QStringLiteral("%1:").arg(AEmbutido ? QStringLiteral("inline") : QStringLiteral("file")) + AArquivo +
                        u'|' + ADescricao;
    }
    void Send() override { Registro << QStringLiteral("send"); }
    QStringList Registro;
};

class TPdfTeste : public TDOZuBoletoFCClass {
public:
    // Creates an empty file under the name in force at the moment of printing, which is how the
    // last check can see that the name changed for a single title.
    void Imprimir() override
    {
        TDOZuBoletoFCClass::Imprimir();
        QFile f(NomeArquivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

TEST(EnviarEmail, DestinatariosSeparadores)
{
    EXPECT_EQ(TDOZuBoleto::DestinatariosEmail(QStringLiteral("a@x.com.br;b,c@y.com.br")),
              (QStringList{QStringLiteral("a@x.com.br"), QStringLiteral("b,c@y.com.br")}));
    // Without a semicolon the comma separates, and the blank after it is trimmed.
    EXPECT_EQ(TDOZuBoleto::DestinatariosEmail(QStringLiteral("a@x.com.br, b@y.com.br")),
              (QStringList{QStringLiteral("a@x.com.br"), QStringLiteral("b@y.com.br")}));
    // A separator at the end adds no empty recipient.
    EXPECT_EQ(TDOZuBoleto::DestinatariosEmail(QStringLiteral("a@x.com.br;")), QStringList{QStringLiteral("a@x.com.br")});
    // The outer quotes are removed and each doubled quote inside becomes a single one.
    EXPECT_EQ(TDOZuBoleto::DestinatariosEmail(QStringLiteral("\"Ana \"\"A\"\" <a@x.com.br>\"; b@y.com.br")),
              (QStringList{QStringLiteral("Ana \"A\" <a@x.com.br>"), QStringLiteral("b@y.com.br")}));
    EXPECT_TRUE(TDOZuBoleto::DestinatariosEmail(QString()).isEmpty());
}

TEST(EnviarEmail, MensagemCompletaComOPdf)
{
    QTemporaryDir d;
    TDOZuBoleto b;
    b.Banco().SetTipoCobranca(cobBancoDoBrasil);
    b.Cedente().SetNome(QStringLiteral("Empresa"));
    b.Cedente().SetAgencia(QStringLiteral("1234"));
    b.Cedente().SetAgenciaDigito(QStringLiteral("5"));
    b.Cedente().SetConta(QStringLiteral("12345"));
    b.Cedente().SetContaDigito(QStringLiteral("6"));
    // Gives the documents D-7 and D-8; index 1 later selects the second, whose PDF is expected as
    // boletos_8.pdf.
    for (int i = 0; i < 2; ++i)
        b.CriarTituloNaLista()->SetNumeroDocumento(QStringLiteral("D-%1").arg(i + 7));
    TPdfTeste fc;
    fc.SetNomeArquivo(d.path() + QStringLiteral("/boletos.pdf"));
    b.SetDOZuBoletoFC(&fc);
    try {
        b.EnviarEmail(QStringLiteral("a@x.com.br"), QStringLiteral("s"), nullptr, true);
        // Reached only when the send without a mailer raises nothing.
        ADD_FAILURE();
    } catch (const EDOZuBoleto &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Componente DOZuMail não associado"));
    }
    TMailTeste m;
    b.SetMAIL(&m);
    const QStringList lTexto{QStringLiteral("<p>Segue o <b>boleto</b></p>")};
    const QStringList lCC{QStringLiteral("cc@x.com.br")}, lBCC{QStringLiteral("bcc@x.com.br")},
        lReply{QStringLiteral("r@x.com.br")}, lAnexos{d.path() + QStringLiteral("/nota.xml")};
    b.EnviarEmail(QStringLiteral("a@x.com.br;b,c@y.com.br;"), QStringLiteral("Boleto"), &lTexto, true, &lCC, &lAnexos,
                  &lReply, &lBCC);
    // The order is part of the check: the PDF goes in before the copies and the caller's
    // attachment after them. Both are embedded, each described by its bare file name, and the
    // plain text is the body without its tags.
    EXPECT_EQ(m.Registro, (QStringList{
                              QStringLiteral("to:a@x.com.br"),
                              QStringLiteral("to:b,c@y.com.br"),
                              QStringLiteral("subject:Boleto"),
                              QStringLiteral("body:<p>Segue o <b>boleto</b></p>"),
                              QStringLiteral("alt:Segue o boleto"),
                              QStringLiteral("clear-attachments"),
                              QStringLiteral("inline:") + d.path() + QStringLiteral("/boletos.pdf|boletos.pdf"),
                              QStringLiteral("cc:cc@x.com.br"),
                              QStringLiteral("inline:") + d.path() + QStringLiteral("/nota.xml|nota.xml"),
                              QStringLiteral("bcc:bcc@x.com.br"),
                              QStringLiteral("reply:r@x.com.br"),
                              QStringLiteral("send"),
                          }));

    // An index set on the print component sends that title's own PDF.
    fc.SetIndiceImprimirIndividual(1);
    b.EnviarEmail(QStringLiteral("a@x.com.br"), QStringLiteral("Boleto"), nullptr, true);
    EXPECT_TRUE(m.Registro.contains(QStringLiteral("inline:") + d.path() + QStringLiteral("/boletos_8.pdf|boletos_8.pdf")))
        << m.Registro.join(u' ').toStdString();
    EXPECT_TRUE(QFile::exists(d.path() + QStringLiteral("/boletos_8.pdf")));
}

}  // namespace
