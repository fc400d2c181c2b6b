/*
 * Gives the CNAB tests a complete bank, from the component down to the record tables.
 * BoletoComBancoCnabTeste installs a facade that creates TBancoCnabTeste for one bank type; its
 * writers wrap a title in a TContextoBoleto, and the tables' functions draw each field's value
 * from it. On the way back, its overrides turn return codes into texts and types a test can
 * recognise. Segment numbers run on from title to title in FSegmentos until the CNAB 240 trailer
 * resets them, so the trailer must follow the lot's titles.
 */
#pragma once
#include <QString>

#include <memory>

#include "TBoletoTeste.h"
#include "boleto/EDOZuBoleto.h"
#include "TPZ_String.h"
#include "boleto/LayoutPadraoBoleto.h"

// A bank of the tests with CNAB layouts of its own, written the way real banks are: the
// base layouts overlaid with a header field of its own, a type-1 detail (CNAB 400) and
// segments P and Q (CNAB 240). Its motive texts name the occurrence and the motive, so a
// test sees which one a reader asked for.
class TBancoCnabTeste : public TBancoTeste {
public:
    explicit TBancoCnabTeste(TDOZuBanco *AOwner) : TBancoTeste(AOwner) {}

    const TLayoutCnabBoleto &LayoutCnab400() const override;
    const TLayoutCnabBoleto &LayoutCnab240() const override;
    void GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa) override;
    QString GerarRegistroTransacao240(const TDOZuTitulo &ATitulo) override;
    // The count restarts here, so the next lot begins at segment 1. A remittance dropped before
    // its trailer would leave the count running into the following one.
    QString GerarRegistroTrailler240(TStringList &ARemessa) override
    {
        FSegmentos = 0;
        return TBancoTeste::GerarRegistroTrailler240(ARemessa);
    }

    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipo, int ACodMotivo) override
    {
        return QStringLiteral("motivo %1 de %2").arg(ACodMotivo).arg(int(ATipo));
    }
    // The text overload keeps leading zeros, so "03" gives "motivo 03 de ..." where the number 3
    // gives "motivo 3 de ...", which shows which of the two the reader called.
    QString CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipo, const QString &ACodMotivo) override
    {
        return QStringLiteral("motivo %1 de %2").arg(ACodMotivo).arg(int(ATipo));
    }
    // 6 is a settlement and 2 a confirmed registration; any other code, 0 included, comes back as
    // a refused command.
    TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodigo) override
    {
        return ACodigo == 6 ? toRetornoLiquidado : ACodigo == 2 ? toRetornoRegistroConfirmado : toRetornoComandoRecusado;
    }
    // The type-4 records the CNAB 400 reader handed over, with the title they came with.
    QStringList Transacoes4;
    void LerRetorno400Transacao4(TDOZuTitulo *ATitulo, const QString &ALinha) override
    {
        // An entry joins the title's document and characters 2 to 10 of the record, as in
        // "DOC1:000000123". A record that comes without a title is kept under "-".
        Transacoes4 << (ATitulo ? ATitulo->NumeroDocumento().trimmed() : QStringLiteral("-")) + u':' + ALinha.mid(1, 9);
    }
    // Left at 0, the CNAB 240 trailer counts three segments a title.
    bool ContarLote = true;

private:
    // Segments written so far in the current lot, kept between calls because each title gets a
    // context of its own.
    int FSegmentos = 0;
};

namespace BancoCnabTeste {

using namespace Cnab;

// Agency, account, payer document and CEP pass through here because they may hold punctuation: the
// 01310-100 of NovoTituloTeste has to fit the eight positions of the CEP.
inline QString Digitos(const QString &ATexto) { return TPZ_String::GetNumber(ATexto); }

// These functions have the signature the tables below expect, and the tables store them by
// address. Those that call c.T() need a context built with a title.
inline TValorCnab Banco(const TContextoBoleto &c) { return c.Banco.Numero(); }
// The number comes from the context: each record's TSequenciaCnab says whether it follows the
// lines of the file or the segments of the lot.
inline TValorCnab Sequencia(const TContextoBoleto &c) { return c.Sequencia; }
inline TValorCnab Agencia(const TContextoBoleto &c) { return Digitos(c.Cedente().Agencia()); }
inline TValorCnab Conta(const TContextoBoleto &c) { return Digitos(c.Cedente().Conta()); }
inline TValorCnab ContaDigito(const TContextoBoleto &c) { return c.Cedente().ContaDigito(); }
inline TValorCnab DigitoAgencia(const TContextoBoleto &c) { return c.Banco.DefineDigitoAgencia(); }
inline TValorCnab DigitoConta(const TContextoBoleto &c) { return c.Banco.DefineDigitoConta(); }
inline TValorCnab SeuNumero(const TContextoBoleto &c) { return c.T().SeuNumero(); }
inline TValorCnab NossoNumero(const TContextoBoleto &c) { return c.T().NossoNumero(); }
// The bank hands back number and digit together. The number is dropped, since its own field takes
// it straight from the title.
inline TValorCnab DigitoNossoNumero(const TContextoBoleto &c)
{
    QString n, d;
    c.Banco.DefineNossoNumeroEDigito(c.T(), n, d);
    return d;
}
inline TValorCnab Carteira(const TContextoBoleto &c) { return c.T().Carteira(); }
inline TValorCnab Documento(const TContextoBoleto &c) { return c.T().NumeroDocumento(); }
// The value travels as a date and the field's mask shapes it, so one function serves both the six
// positions of CNAB 400 and the eight of CNAB 240.
inline TValorCnab Vencimento(const TContextoBoleto &c) { return TValorCnab::Data(c.T().Vencimento()); }
inline TValorCnab DataDocumento(const TContextoBoleto &c) { return TValorCnab::Data(c.T().DataDocumento()); }
// The amount goes as it is and Valor(2) writes it without a separator: 123.40 fills 70-82 as
// 0000000012340.
inline TValorCnab ValorDocumento(const TContextoBoleto &c) { return c.T().ValorDocumento(); }
inline TValorCnab Especie(const TContextoBoleto &c) { return c.Banco.DefineEspecieDoc(c.T()); }
inline TValorCnab Aceite(const TContextoBoleto &c) { return c.Banco.DefineAceite(c.T()); }
inline TValorCnab Instrucoes(const TContextoBoleto &c) { return c.Banco.DefineInstrucoesProtestoBaixa(c.T()); }
// The bank is told the width to format for, so it must match the field: 13 for positions 96-108
// here, and 15 for 123-137 in the function below.
inline TValorCnab Juros13(const TContextoBoleto &c) { return c.Banco.DefineValorMoraJuros(13, c.T()); }
inline TValorCnab Juros15(const TContextoBoleto &c) { return c.Banco.DefineValorMoraJuros(15, c.T()); }
inline TValorCnab CodigoJuros(const TContextoBoleto &c) { return c.Banco.DefineCodigoMoraJuros(c.T()); }
inline TValorCnab DataJuros(const TContextoBoleto &c) { return c.Banco.DefineDataMoraJuros(c.T()); }
// The mask is passed because the bank returns the date already as text, and the field at 109-114
// has six positions; that is also why the field is Num and not Data.
inline TValorCnab DataDesconto(const TContextoBoleto &c) { return c.Banco.DefineDataDesconto(c.T(), QStringLiteral("ddmmyy")); }
inline TValorCnab ValorDesconto(const TContextoBoleto &c) { return c.T().ValorDesconto(); }
inline TValorCnab CarteiraEnvio(const TContextoBoleto &c) { return c.Banco.DefineCarteiraEnvio(c.T()); }
inline TValorCnab TipoSacado(const TContextoBoleto &c) { return c.Banco.DefineTipoSacado(c.T()); }
inline TValorCnab DocumentoSacado(const TContextoBoleto &c) { return Digitos(c.T().Sacado().CNPJCPF()); }
inline TValorCnab NomeSacado(const TContextoBoleto &c) { return c.T().Sacado().NomeSacado(); }
inline TValorCnab Logradouro(const TContextoBoleto &c) { return c.T().Sacado().Logradouro(); }
inline TValorCnab CEP(const TContextoBoleto &c) { return Digitos(c.T().Sacado().CEP()); }
inline TValorCnab Cidade(const TContextoBoleto &c) { return c.T().Sacado().Cidade(); }
inline TValorCnab UF(const TContextoBoleto &c) { return c.T().Sacado().UF(); }

// clang-format off
inline constexpr TCampoBoleto kSistema400[] = {{101, 107, Fixo, "TESTE01"}};
// The ranges are inclusive and follow one another from 1 to 400 without gap or overlap. A new
// field takes its space from the blanks at 249-394, and the sequence number stays at 395-400.
inline constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   6, Num,     {"Cedente.Agencia", Agencia}},
    {  7,  14, Num,     {"Cedente.Conta", Conta}},
    { 15,  15, Alfa,    {"Cedente.ContaDigito", ContaDigito}, ComoGuardado},
    { 16,  40, Alfa,    {"SeuNumero", SeuNumero}},
    { 41,  48, Num,     {"NossoNumero", NossoNumero}},
    { 49,  49, Alfa,    {"NossoNumero.Digito", DigitoNossoNumero}, ComoGuardado},
    { 50,  51, Num,     {"Carteira", Carteira}},
    { 52,  53, Fixo,    "01"},
    { 54,  63, Alfa,    {"NumeroDocumento", Documento}},
    { 64,  69, Data("ddmmyy"), {"Vencimento", Vencimento}},
    { 70,  82, Valor(2), {"ValorDocumento", ValorDocumento}},
    { 83,  84, Num,     {"EspecieDoc", Especie}},
    { 85,  85, Alfa,    {"Aceite", Aceite}, ComoGuardado},
    { 86,  91, Data("ddmmyy"), {"DataDocumento", DataDocumento}},
    { 92,  95, Alfa,    {"Instrucoes", Instrucoes}, ComoGuardado},
    { 96, 108, Num,     {"ValorMoraJuros", Juros13}},
    {109, 114, Num,     {"DataDesconto", DataDesconto}},
    {115, 127, Valor(2), {"ValorDesconto", ValorDesconto}},
    {128, 129, Num,     {"TipoSacado", TipoSacado}},
    {130, 143, Num,     {"Sacado.CNPJCPF", DocumentoSacado}},
    {144, 183, Alfa,    {"Sacado.NomeSacado", NomeSacado}},
    {184, 223, Alfa,    {"Sacado.Logradouro", Logradouro}},
    {224, 231, Num,     {"Sacado.CEP", CEP}},
    {232, 246, Alfa,    {"Sacado.Cidade", Cidade}},
    {247, 248, Alfa,    {"Sacado.UF", UF}},
    {249, 394, Brancos},
    {395, 400, Num,     {"Sequencial", Sequencia}},
};
// This segment holds the bank's side of the title: account, nosso número, document, dates, amount
// and interest. Its rows cover 1 to 240 without a gap, so a change of width in one has to be made
// up in its neighbours.
inline constexpr TCampoBoleto kSegmentoP[] = {
    {  1,   3, Num,     {"Banco.Numero", Banco}},
    {  4,   7, Fixo,    "0001"},
    {  8,   8, Fixo,    "3"},
    {  9,  13, Num,     {"Sequencial", Sequencia}},
    { 14,  14, Fixo,    "P"},
    { 15,  15, Brancos},
    { 16,  17, Fixo,    "01"},
    { 18,  22, Num,     {"Cedente.Agencia", Agencia}},
    { 23,  23, Alfa,    {"DefineDigitoAgencia", DigitoAgencia}, ComoGuardado},
    { 24,  35, Num,     {"Cedente.Conta", Conta}},
    { 36,  36, Alfa,    {"DefineDigitoConta", DigitoConta}, ComoGuardado},
    { 37,  37, Brancos},
    { 38,  57, Alfa,    {"NossoNumero", NossoNumero}},
    { 58,  58, Alfa,    {"CarteiraEnvio", CarteiraEnvio}, ComoGuardado},
    { 59,  73, Alfa,    {"NumeroDocumento", Documento}},
    { 74,  81, Data("ddmmyyyy"), {"Vencimento", Vencimento}},
    { 82,  96, Valor(2), {"ValorDocumento", ValorDocumento}},
    { 97, 101, Zeros},
    {102, 102, Brancos},
    {103, 104, Num,     {"EspecieDoc", Especie}},
    {105, 105, Alfa,    {"Aceite", Aceite}, ComoGuardado},
    {106, 113, Data("ddmmyyyy"), {"DataDocumento", DataDocumento}},
    {114, 114, Alfa,    {"CodigoMoraJuros", CodigoJuros}, ComoGuardado},
    {115, 122, Num,     {"DataMoraJuros", DataJuros}},
    {123, 137, Num,     {"ValorMoraJuros", Juros15}},
    {138, 240, Brancos},
};
// The payer's data go here, under the same lot and record type as segment P. The payer's document
// takes 15 positions, against 14 in the CNAB 400 detail, so the rows cannot be copied from one
// layout to the other.
inline constexpr TCampoBoleto kSegmentoQ[] = {
    {  1,   3, Num,     {"Banco.Numero", Banco}},
    {  4,   7, Fixo,    "0001"},
    {  8,   8, Fixo,    "3"},
    {  9,  13, Num,     {"Sequencial", Sequencia}},
    { 14,  14, Fixo,    "Q"},
    { 15,  15, Brancos},
    { 16,  17, Fixo,    "01"},
    { 18,  19, Num,     {"TipoSacado", TipoSacado}},
    { 20,  34, Num,     {"Sacado.CNPJCPF", DocumentoSacado}},
    { 35,  74, Alfa,    {"Sacado.NomeSacado", NomeSacado}},
    { 75, 114, Alfa,    {"Sacado.Logradouro", Logradouro}},
    {115, 122, Num,     {"Sacado.CEP", CEP}},
    {123, 137, Alfa,    {"Sacado.Cidade", Cidade}},
    {138, 139, Alfa,    {"Sacado.UF", UF}},
    {140, 240, Brancos},
};
// The overlay starts at 101 and replaces just the seven positions of kSistema400; the rest of the
// header remains that of the base layout.
inline constexpr TTrocaBoleto kTrocas400[] = {{TTipoRegistroCnab::HeaderArquivo, 101, kSistema400}};
// The sequence is the number of lines already written plus one, so the writer must fill in Linhas
// before it builds the record.
inline constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// Both segments draw on the same lot counter, which makes their order in the writer the order of
// their numbers.
inline constexpr TRegistroBoleto kRegistros240[] = {
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::ContadorLote},
};
// clang-format on

}  // namespace BancoCnabTeste

inline const TLayoutCnabBoleto &TBancoCnabTeste::LayoutCnab400() const
{
    // Built on the first call and shared by every instance of the bank, which is why a reference
    // can be returned. It draws on the constexpr tables above, which last as long as the program.
    static const TLayoutCnabBoleto lLayout("banco de teste CNAB 400", LayoutPadrao400(), BancoCnabTeste::kTrocas400,
                                           BancoCnabTeste::kRegistros400);
    return lLayout;
}

inline const TLayoutCnabBoleto &TBancoCnabTeste::LayoutCnab240() const
{
    // The empty list means no overlay: the headers and trailers are those of the base layout.
    static const TLayoutCnabBoleto lLayout("banco de teste CNAB 240", LayoutPadrao240(), {},
                                           BancoCnabTeste::kRegistros240);
    return lLayout;
}

inline void TBancoCnabTeste::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    TContextoBoleto c(*this, &ATitulo);
    // Taken before the record is added: with just the header in the list the count is 1 and the
    // first title becomes record 2.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
    // The count is read again because the detail is now in the list. An empty answer means the
    // title has no instruction record, and adding it would put a blank line in the file.
    const QString lMensagem = MontaInstrucoesCNAB400(ATitulo, ARemessa.Count());
    if (!lMensagem.isEmpty())
        ARemessa.Add(lMensagem);
}

// Returns both segments as one text with a CR LF between them and none at the end. The first
// title's are numbered 1 and 2, the second's 3 and 4.
inline QString TBancoCnabTeste::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    TContextoBoleto c(*this, &ATitulo);
    // The lot's segments are numbered on from the title before.
    c.SegmentosLote = FSegmentos;
    const TLayoutCnabBoleto &lLayout = LayoutCnab240();
    // P has to be built before Q, in a statement of its own: building a record moves the counter
    // in c forward, and Q takes the number after it.
    const QString lP = MontarRegistro(lLayout.Registro(TTipoRegistroCnab::SegmentoP), c);
    const QString lQ = MontarRegistro(lLayout.Registro(TTipoRegistroCnab::SegmentoQ), c);
    // The context ends with this call, so the count it reached is saved for the next title.
    FSegmentos = c.SegmentosLote;
    if (ContarLote) {
        // The totals the trailer reports: two records, one title and its amount for each call.
        fpQtdRegsLote += 2;
        fpQtdRegsCobranca += 1;
        fpVlrRegsCobranca += ATitulo.ValorDocumento().ToDouble();
    }
    return lP + QStringLiteral("\r\n") + lQ;
}

// A facade serving cobBancoSisprimeAPI with TBancoCnabTeste.
class TBancoFacadeCnabTeste : public TDOZuBanco {
public:
    explicit TBancoFacadeCnabTeste(TDOZuBoleto *AOwner) : TDOZuBanco(AOwner) {}

protected:
    // Creation is the one thing replaced, so the rest of the facade behaves as in use, and other
    // bank types still get their real class.
    std::unique_ptr<TDOZuBancoClass> CriarBancoClass(TDOZuTipoCobranca ATipo) override
    {
        if (ATipo == cobBancoSisprimeAPI)
            return std::make_unique<TBancoCnabTeste>(this);
        return TDOZuBanco::CriarBancoClass(ATipo);
    }
};

// A component with TBancoCnabTeste chosen, an assignor the base checks accept and a fixed
// clock (25 December 2025, 10:20:30).
inline std::unique_ptr<TDOZuBoleto> BoletoComBancoCnabTeste()
{
    auto lBoleto = std::make_unique<TDOZuBoleto>();
    lBoleto->Agora = [] { return EncodeDateTime(2025, 12, 25, 10, 20, 30, 0); };
    // The facade goes in before the type is chosen, since it is the facade's CriarBancoClass that
    // answers for that type. The order reversed would leave the choice with the facade being
    // replaced.
    lBoleto->SetBanco(std::make_unique<TBancoFacadeCnabTeste>(lBoleto.get()));
    lBoleto->Banco().SetTipoCobranca(cobBancoSisprimeAPI);
    PreencherCedenteTeste(lBoleto->Cedente(), {"1234", "5", "567890", "1", "123456"});
    lBoleto->Cedente().SetConvenio(QStringLiteral("998877"));
    return lBoleto;
}

inline TBancoCnabTeste &BancoCnabTesteDe(TDOZuBoleto &ABoleto)
{
    // The cast is not checked, so the component must come from BoletoComBancoCnabTeste and still
    // have cobBancoSisprimeAPI chosen; after a change of type the reference would point to an
    // object of another class.
    return static_cast<TBancoCnabTeste &>(ABoleto.Banco().BancoClass());
}

// A title of that component with the usual data.
inline TDOZuTitulo &NovoTituloTeste(TDOZuBoleto &ABoleto, const QString &ADocumento, const QString &ANossoNumero)
{
    // The title belongs to the component's list, so the reference holds no longer than the title
    // stays there.
    TDOZuTitulo &t = *ABoleto.CriarTituloNaLista();
    t.SetNumeroDocumento(ADocumento);
    // The prefix keeps this apart from the document, so a reader or layout that swaps the two
    // fields is noticed.
    t.SetSeuNumero(QStringLiteral("SEU-") + ADocumento);
    t.SetCarteira(QStringLiteral("9"));
    t.SetNossoNumero(ANossoNumero);
    t.SetVencimento(EncodeDate(2026, 1, 10));
    t.SetDataDocumento(EncodeDate(2025, 12, 20));
    // 123.40, reached by dividing a Currency so that no binary fraction enters the amount.
    t.SetValorDocumento(Currency(1234) / 10);
    t.Sacado().SetPessoa(pFisica);
    t.Sacado().SetNomeSacado(QStringLiteral("José da Conceição"));
    // Kept with its punctuation, as a user would type it; the layout reduces it to 12345678909 and
    // pads it to 00012345678909 in CNAB 400.
    t.Sacado().SetCNPJCPF(QStringLiteral("123.456.789-09"));
    t.Sacado().SetLogradouro(QStringLiteral("Rua das Flores, 10"));
    t.Sacado().SetCEP(QStringLiteral("01310-100"));
    t.Sacado().SetCidade(QStringLiteral("São Paulo"));
    t.Sacado().SetUF(QStringLiteral("SP"));
    return t;
}
