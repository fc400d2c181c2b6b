// Unicred SC: its free field, its kinds and its CNAB 400 detail over Unicred RS's layout; the
// writer of Unicred RS appends the detail and, past one message line, the base message record.
#include "boleto/bancos/DOZuBancoUnicredSC.h"

#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

// The Unicred RS constructor has already run, so these assignments replace its identity and
// widths; the initial multiplier is not touched and stays at 0. With 11 number digits the text
// behind the check digit has 13 characters, two of them from the portfolio.
TDOZuBancoUnicredSC::TDOZuBancoUnicredSC(TDOZuBanco *AOwner) : TDOZuBancoUnicredRS(AOwner)
{
    fpDigito = 2;
    fpNome = QStringLiteral("BRADESCO");
    fpNumero = 237;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;
    fpCodParametroMovimento = QStringLiteral("MX");
    fpModuloMultiplicadorFinal = 7;
}

// Agency (4), the portfolio's second and third characters, number (11), the account's last seven
// and "0"; a longer part is left whole, so the base refuses the field instead of shifting it.
QString TDOZuBancoUnicredSC::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &c = Boleto().Cedente();
    // The widths add up to the 25 positions of the free field: 4, 2, 11, 7 and the closing zero.
    // The portfolio is cut by position, so it must be held with three characters: "021" gives
    // "21". An account longer than seven keeps its last seven characters.
    return SoDigitos(c.Agencia()).rightJustified(4, u'0') + ATitulo.Carteira().mid(1, 2).rightJustified(2, u'0') +
           ATitulo.NossoNumero().rightJustified(11, u'0') + c.Conta().right(7).rightJustified(7, u'0') + u'0';
}

// Turns a kind's abbreviation into its code, "DM" into "01" or "DS" into "12". The comparison
// trims spaces but is case-sensitive. Anything not listed is returned untouched, so a title that
// already holds a two-digit code passes through.
QString TDOZuBancoUnicredSC::DefineEspecieDoc(const TDOZuTitulo &ATitulo)
{
    static constexpr TCodigoTexto<const char *> kEspecies[] = {
        {"01", "DM"}, {"02", "NP"}, {"03", "NS"}, {"04", "CS"}, {"05", "REC"},
        {"10", "LC"}, {"11", "ND"}, {"12", "DS"}, {"99", "OU"},
    };
    const QString lEspecie = ATitulo.EspecieDoc().trimmed();
    for (const TCodigoTexto<const char *> &e : kEspecies)
        if (lEspecie == QLatin1StringView(e.Membro))
            return QString::fromLatin1(e.Codigo);
    return ATitulo.EspecieDoc();
}

void TDOZuBancoUnicredSC::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    // The count before the call is also the index the detail will take. With just the header
    // present it is 1, the detail lands at 1 and a message record at 2.
    const int lAntes = ARemessa.Count();
    TDOZuBancoUnicredRS::GerarRegistroTransacao400(ATitulo, ARemessa);
    // The inherited writer adds a message record just for titles that have a message. Without this
    // test the line read next would not exist for the others.
    if (ARemessa.Count() > lAntes + 1) {
        QString lMensagem = ARemessa.Strings(lAntes + 1);
        MaiusculasAsciiCnab(lMensagem);
        // The upper-casing worked on a local copy, so the line has to be put back in the list.
        ARemessa.SetStrings(lAntes + 1, lMensagem);
    }
}

using TContextoFontes = TContextoBoleto;

namespace {

// The cast is not checked at run time: it holds because this layout is handed out by a class
// derived from TDOZuBancoUnicredRS. A bank outside that family must not use these fields.
const TDOZuBancoUnicredRS::TValores &V(const TContextoBoleto &c)
{
    return static_cast<const TDOZuBancoUnicredRS &>(c.Banco).Valores();
}

// One test serves both the fine flag at position 66 and the percentage at 67 to 70, which keeps
// the two fields in agreement.
bool ComMulta(const TContextoBoleto &c) { return c.T().PercentualMulta() > 0; }

// clang-format off
// The kind and the instruction go as worked out, and must then have their widths.
constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   1, Fixo,    "1"},
    {  2,  20, Brancos},
    { 21,  25, Fixo,    "00090"},
    { 26,  29, Num,     FONTE("Cedente.Agencia", Inteiro(SoDigitos(c.Cedente().Agencia())))},
    { 30,  36, Num,     FONTE("Cedente.Conta", Inteiro(SoDigitos(c.Cedente().Conta())))},
    { 37,  37, Alfa,    FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito())},
    { 38,  62, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    { 63,  65, Fixo,    "000"},
    { 66,  66, Alfa,    FONTE("CodigoMulta", ComMulta(c) ? QStringLiteral("2") : QStringLiteral("0"))},
    { 67,  70, Valor(2), FONTE("PercentualMulta", TValorCnab::Real(c.T().PercentualMulta())), {}, ComMulta},
    { 71,  81, Num,     VALOR(NossoNumero)},
    { 82,  82, Num,     VALOR(Digito)},
    { 83,  92, Valor(2), FONTE("ValorDescontoAntDia", c.T().ValorDescontoAntDia())},
    { 93,  93, Fixo,    "2"},
    { 94, 105, Brancos},
    {106, 106, Fixo,    "2"},
    {107, 108, Brancos},
    {109, 110, Alfa,    VALOR(Movimento), ComoGuardado},
    {111, 120, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 147, Fixo,    "00000000"},
    {148, 149, Alfa,    FONTE("EspecieDoc", c.Banco.DefineEspecieDoc(c.T())), ComoGuardado},
    {150, 150, Fixo,    "N"},
    {151, 156, Data("ddmmyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {157, 160, Alfa,    FONTE("Instrucoes", c.Banco.DefineInstrucoesProtestoBaixa(c.T())), ComoGuardado},
    {161, 173, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()))},
    {174, 179, Data("ddmmyy"), FONTE("DataDesconto", TValorCnab::Data(c.T().DataDesconto()))},
    {180, 192, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {193, 205, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {206, 218, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {219, 220, Alfa,    FONTE("Sacado.Pessoa", c.Banco.DefineTipoSacado(c.T())), ComoGuardado},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 274, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero())},
    {315, 326, Alfa,    FONTE("Mensagem[1]", c.T().Mensagem().Count() > 0 ? c.T().Mensagem().Strings(0) : QString())},
    {327, 334, Alfa,    FONTE("Sacado.CEP", c.T().Sacado().CEP())},
    {335, 354, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {355, 392, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {393, 394, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {395, 400, Num,     FONTE("Sequencial", c.Sequencia)},
};
// The detail is the one record replaced; the others come from the Unicred RS layout this is built
// on. Its number in positions 395 to 400 is the count of lines before it plus one.
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoUnicredSC::LayoutCnab400() const
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The base is named explicitly because a plain virtual call would come back to
    // this function while its static is still being built.
    static const TLayoutCnabBoleto lLayout("Unicred SC CNAB 400", TDOZuBancoUnicredRS::LayoutCnab400(), {}, kRegistros400);
    return lLayout;
}
