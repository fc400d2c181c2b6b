// Daycoval's CNAB 400 remittance as tables: header, detail 1, message record 2, NF-e record 4
// (three invoices a record, written as built) and trailer.
#include "boleto/bancos/DOZuBancoDaycoval.h"

#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// The cast is unchecked, so the context must carry a Daycoval bank object. That holds while these
// tables are reached through TDOZuBancoDaycoval::LayoutCnab400; with another bank the behaviour
// would be undefined.
const TDOZuBancoDaycoval &Daycoval(const TContextoBoleto &c) { return static_cast<const TDOZuBancoDaycoval &>(c.Banco); }
// Values such as Numero and NFe are read from the bank object, not worked out here, so they must
// already be set for the current title when a field is evaluated.
const TDOZuBancoDaycoval::TValores &V(const TContextoBoleto &c) { return Daycoval(c).Valores(); }

// The index counts from 0, and one past the end gives an empty string. A title with two messages
// fills slots 0 and 1 and leaves 2 and 3 empty, with no check needed in the table.
QString LinhaMensagem(const TDOZuTitulo &ATitulo, int AIndice)
{
    const TStringList &m = ATitulo.Mensagem();
    return AIndice < m.Count() ? m.Strings(AIndice) : QString();
}

// Guards the end of the list in the same way, so a record with one invoice leaves the other two
// slots empty.
QString NFe(const TContextoBoleto &c, int AIndice) { return AIndice < V(c).NFe.size() ? V(c).NFe.at(AIndice) : QString(); }

// Any value other than pFisica or pJuridica falls through to "03".
QString Pessoa(TDOZuPessoa APessoa)
{
    return APessoa == pFisica ? QStringLiteral("01") : APessoa == pJuridica ? QStringLiteral("02") : QStringLiteral("03");
}

// Only 3 and 4 pass through unchanged; every other version, 0 and 5 included, is written as "6".
QString Versao(int AVersao)
{
    return AVersao == 3 ? QStringLiteral("3") : AVersao == 4 ? QStringLiteral("4") : QStringLiteral("6");
}

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

// Shared by all five tables, so columns 395 to 400 come from the same source in each record.
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kCodigoCedente = FONTE("Cedente.CodigoCedente", c.Cedente().CodigoCedente());

// clang-format off
constexpr TCampoBoleto kHeader[] = {
    {  1,  26, Fixo,    "01REMESSA01COBRANCA       "},
    { 27,  46, Alfa,    kCodigoCedente},
    { 47,  76, Alfa,    FONTE("Cedente.Nome", c.Cedente().Nome())},
    { 77,  94, Fixo,    "707BANCO DAYCOVAL "},
    { 95, 100, Data("ddmmyy"), FONTE("Agora", TValorCnab::Data(c.Agora))},
    {101, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The ranges must stay contiguous from 1 to 400, so resizing one field means moving its
// neighbours. Columns 71 to 83 depend on the batch version: with version 4, five zeros go before
// Numero, so an eight-digit 12345678 becomes 0000012345678 and fills all 13 columns; otherwise the
// source is empty.
constexpr TCampoBoleto kDetalhe[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, Num,     FONTE("Cedente.TipoInscricao", c.Banco.DefineTipoInscricao())},
    {  4,  17, Num,     FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()))},
    { 18,  37, Alfa,    kCodigoCedente},
    { 38,  62, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    { 63,  70, Num,     VALOR(Numero)},
    { 71,  83, Alfa,    FONTE("NossoNumero", c.Banco.LayoutVersaoLote() == 4 ? QStringLiteral("00000") + V(c).Numero : QString())},
    { 84, 107, Brancos},
    {108, 108, Num,     FONTE("Banco.LayoutVersaoLote", Versao(c.Banco.LayoutVersaoLote()))},
    {109, 110, Num,     VALOR(Movimento)},
    {111, 120, Alfa,    VALOR(Documento)},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 147, Fixo,    "70700000"},
    {148, 149, Alfa,    VALOR(Especie)},
    {150, 150, Fixo,    "N"},
    {151, 156, Data("ddmmyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {157, 173, Zeros},
    {174, 179, Data("ddmmyy"), FONTE("DataDesconto", TValorCnab::Data(c.T().DataDesconto()))},
    {180, 192, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {193, 218, Zeros},
    {219, 220, Num,     FONTE("Sacado.Pessoa", Pessoa(c.T().Sacado().Pessoa()))},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 264, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {265, 274, Brancos},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero() + u' ' +
                                                 c.T().Sacado().Complemento())},
    {315, 326, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {327, 334, AlfaZeros, FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {335, 349, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {350, 351, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {352, 381, Alfa,    FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista())},
    {382, 391, Brancos},
    {392, 394, Zeros},
    {395, 400, Num,     kSequencia},
};
// Four slots of 69 columns each, so a fifth message of the title is not read here.
constexpr TCampoBoleto kMensagem[] = {
    {  1,   2, Fixo,    "20"},
    {  3,  71, Alfa,    FONTE("Mensagem[1]", LinhaMensagem(c.T(), 0))},
    { 72, 140, Alfa,    FONTE("Mensagem[2]", LinhaMensagem(c.T(), 1))},
    {141, 209, Alfa,    FONTE("Mensagem[3]", LinhaMensagem(c.T(), 2))},
    {210, 278, Alfa,    FONTE("Mensagem[4]", LinhaMensagem(c.T(), 3))},
    {279, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Each slot is 80 columns wide and takes one list entry unchanged.
constexpr TCampoBoleto kNFe[] = {
    {  1,   1, Fixo,    "4"},
    {  2,  81, Alfa,    FONTE("ListaDadosNFe[1]", NFe(c, 0))},
    { 82, 161, Alfa,    FONTE("ListaDadosNFe[2]", NFe(c, 1))},
    {162, 241, Alfa,    FONTE("ListaDadosNFe[3]", NFe(c, 2))},
    {242, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Carries no totals: only the record type and the sequence number are filled.
constexpr TCampoBoleto kTrailer[] = {
    {  1,   1, Fixo,    "9"},
    {  2, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The message record differs from the rest in taking its sequence as Informada instead of
// LinhaMaisUm.
constexpr TRegistroBoleto kRegistros[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe2, 400, kMensagem, nullptr, TSequenciaCnab::Informada, true},
    {TTipoRegistroCnab::Detalhe4, 400, kNFe, nullptr, TSequenciaCnab::LinhaMaisUm},
    {TTipoRegistroCnab::TrailerArquivo, 400, kTrailer, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoDaycoval::LayoutCnab400() const
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The swap list is empty because this bank supplies its own header table instead
    // of patching the base one.
    static const TLayoutCnabBoleto lLayout("Daycoval CNAB 400", LayoutPadrao400(), {}, kRegistros);
    return lLayout;
}
