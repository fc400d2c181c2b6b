// Pine's CNAB 400 as tables: header, detail 1, message record 2, guarantor record 5, invoice
// record 4 (three a record) and trailer; and its return, detail 1 with the beneficiary of the
// header and the first detail.
#include "boleto/bancos/DOZuBancoPine.h"

#include "Exception.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ConferenciaRetorno.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// The cast is unchecked: the context must carry a TDOZuBancoPine. The values reached here belong
// to the bank object, so they must be prepared for the current title before its records are
// written.
const TDOZuBancoPine::TValores &V(const TContextoBoleto &c) { return static_cast<const TDOZuBancoPine &>(c.Banco).Valores(); }

// Indexes count from 0, and one past the end gives empty text, so a message record with fewer than
// five lines is still complete.
QString Item(const QStringList &ALista, int AIndice) { return AIndice < ALista.size() ? ALista.at(AIndice) : QString(); }
// An invoice of the record, or the filler of a place without one.
QString NFe(const TContextoBoleto &c, int AIndice)
{
    // The filler is 15 blanks and 65 zeros, 80 characters, exactly one place of the invoice
    // record. With two invoices, index 2 is past the end and the third place gets it. A change of
    // the place width in kNFe has to be made here too.
    return AIndice < V(c).NFe.size() ? V(c).NFe.at(AIndice) : QString(15, u' ') + QString(65, u'0');
}

// Anything other than pFisica gives "02", including a person type that was never set to a
// particular kind. Used for beneficiary, payer and guarantor alike, so the three cannot drift
// apart.
QString Pessoa(TDOZuPessoa APessoa) { return APessoa == pFisica ? QStringLiteral("01") : QStringLiteral("02"); }

// Empty parts keep their blanks, so an address without number has two blanks before the
// complement. The payer's address in kDetalhe is joined in the same order.
QString EnderecoAvalista(const TDOZuSacadoAvalista &a) { return a.Logradouro() + u' ' + a.Numero() + u' ' + a.Complemento(); }

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

// Numbers every record after the header, whose own number is the literal "000001" in its table.
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);

// clang-format off
constexpr TCampoBoleto kHeader[] = {
    {  1,  26, Fixo,    "01REMESSA01COBRANCA       "},
    { 27,  46, Alfa,    FONTE("Cedente.CodigoCedente", c.Cedente().CodigoCedente())},
    { 47,  76, Alfa,    FONTE("Cedente.Nome", c.Cedente().Nome())},
    { 77,  94, Fixo,    "643BANCO PINE     "},
    { 95, 100, Data("ddmmyy"), FONTE("Agora", TValorCnab::Data(c.Agora))},
    {101, 394, Brancos},
    {395, 400, Fixo,    "000001"},
};
// Columns 38 to 62 carry the whole document number, while 111 to 120 carry the separate value
// Documento prepared by the bank. Fields marked ComoGuardado, such as NossoNumero, are meant to go
// out as prepared, so their text must already have the right form. Column 150 is "A" only when
// Aceite is atSim. Columns 352 to 391 are one place for either a message or the guarantor, and
// which of them it holds is settled before the table is read.
constexpr TCampoBoleto kDetalhe[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, Alfa,    FONTE("Cedente.TipoInscricao", Pessoa(c.Cedente().TipoInscricao()))},
    {  4,  17, Num,     FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()))},
    { 18,  37, Alfa,    FONTE("Cedente.CodigoCedente", c.Cedente().CodigoCedente())},
    { 38,  62, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    { 63,  89, Alfa,    VALOR(NossoNumero), ComoGuardado},
    { 90,  90, Alfa,    VALOR(MultaCodigo)},
    { 91, 103, Num,     VALOR(Multa)},
    {104, 105, Num,     VALOR(MultaDias)},
    {106, 107, Brancos},
    {108, 108, Alfa,    VALOR(Indicador)},
    {109, 110, Alfa,    VALOR(Movimento), ComoGuardado},
    {111, 120, Alfa,    VALOR(Documento)},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 142, Num,     FONTE("Banco.Numero", c.Banco.Numero())},
    {143, 147, Zeros},
    {148, 149, Alfa,    VALOR(Especie), ComoGuardado},
    {150, 150, Alfa,    FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"))},
    {151, 156, Data("ddmmyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {157, 158, Num,     FONTE("Instrucao1", c.T().Instrucao1().trimmed())},
    {159, 160, Num,     FONTE("Instrucao2", c.T().Instrucao2().trimmed())},
    {161, 173, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()))},
    {174, 179, Num,     VALOR(DataDesconto)},
    {180, 192, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {193, 205, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {206, 218, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {219, 220, Alfa,    FONTE("Sacado.Pessoa", Pessoa(c.T().Sacado().Pessoa()))},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 264, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {265, 274, Brancos},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero() + u' ' + c.T().Sacado().Complemento())},
    {315, 326, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {327, 334, AlfaDireita, FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {335, 349, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {350, 351, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {352, 391, Alfa,    VALOR(MensagemOuAvalista)},
    {392, 393, Num,     VALOR(ProtestoDias)},
    {394, 394, Fixo,    "0"},
    {395, 400, Num,     kSequencia},
};
// The record type takes two columns here, so the lines start at 3: five of 69 columns end at 347.
// The text comes from the bank's prepared list, not straight from the title, so any splitting into
// lines must have happened before.
constexpr TCampoBoleto kMensagem[] = {
    {  1,   2, Fixo,    "20"},
    {  3,  71, Alfa,    FONTE("Mensagem[1]", Item(V(c).Mensagens, 0))},
    { 72, 140, Alfa,    FONTE("Mensagem[2]", Item(V(c).Mensagens, 1))},
    {141, 209, Alfa,    FONTE("Mensagem[3]", Item(V(c).Mensagens, 2))},
    {210, 278, Alfa,    FONTE("Mensagem[4]", Item(V(c).Mensagens, 3))},
    {279, 347, Alfa,    FONTE("Mensagem[5]", Item(V(c).Mensagens, 4))},
    {348, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The document goes through LetrasEDigitos, which keeps letters as well as digits, while the
// postal code is reduced by SoDigitos to digits. The type is given by Pessoa, as for the payer.
constexpr TCampoBoleto kAvalista[] = {
    {  1,   1, Fixo,    "5"},
    {  2, 121, Brancos},
    {122, 123, Alfa,    FONTE("SacadoAvalista.Pessoa", Pessoa(c.T().Sacado().SacadoAvalista().Pessoa()))},
    {124, 137, Num,     FONTE("SacadoAvalista.CNPJCPF", LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF()))},
    {138, 177, Alfa,    FONTE("SacadoAvalista.Endereco", EnderecoAvalista(c.T().Sacado().SacadoAvalista()))},
    {178, 189, Alfa,    FONTE("SacadoAvalista.Bairro", c.T().Sacado().SacadoAvalista().Bairro())},
    {190, 197, Num,     FONTE("SacadoAvalista.CEP", SoDigitos(c.T().Sacado().SacadoAvalista().CEP()))},
    {198, 212, Alfa,    FONTE("SacadoAvalista.Cidade", c.T().Sacado().SacadoAvalista().Cidade())},
    {213, 214, Alfa,    FONTE("SacadoAvalista.UF", c.T().Sacado().SacadoAvalista().UF())},
    {215, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Three places of 80 columns fill 2 to 241. ComoGuardado matters here: the blanks that open the
// filler of NFe are part of the text and would be lost or moved by ordinary formatting. The list
// in V(c).NFe has to hold only the invoices of this record, as the places always ask for indexes
// 0, 1 and 2.
constexpr TCampoBoleto kNFe[] = {
    {  1,   1, Fixo,    "4"},
    {  2,  81, Alfa,    FONTE("ListaDadosNFe[1]", NFe(c, 0)), ComoGuardado},
    { 82, 161, Alfa,    FONTE("ListaDadosNFe[2]", NFe(c, 1)), ComoGuardado},
    {162, 241, Alfa,    FONTE("ListaDadosNFe[3]", NFe(c, 2)), ComoGuardado},
    {242, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
constexpr TCampoBoleto kTrailer[] = {
    {  1,   1, Fixo,    "9"},
    {  2, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The header has no sequence mode because its number is fixed text; a mode there would have no
// field to fill. All the others end in kSequencia and need LinhaMaisUm.
constexpr TRegistroBoleto kRegistros[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe2, 400, kMensagem, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe5, 400, kAvalista, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe4, 400, kNFe, nullptr, TSequenciaCnab::LinhaMaisUm},
    {TTipoRegistroCnab::TrailerArquivo, 400, kTrailer, nullptr, TSequenciaCnab::LinhaMaisUm},
};
// clang-format on

// --- return

TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

// Completes a title after its fields were read: it uses ValorPago, ValorMoraJuros and the
// occurrence, all set by kDetalheRetorno, so it cannot run before that table.
void LerDetalhe(TContextoRetornoBoleto &c, const QString &ALinha)
{
    auto &lBanco = static_cast<TDOZuBancoPine &>(c.Banco);
    // NossoNumero has no entry in the field table; the bank class takes it from the line.
    lBanco.AtribuirNossoNumeroRetorno(ALinha, T(c));
    // Column 108 is index 107. The test on the slice comes first so that at() is not called on a
    // line without that column; such a line, like any character other than 1, 2 or 3, ends as
    // tcDireta.
    switch (Trecho(ALinha, 108, 108).isEmpty() ? u' ' : ALinha.at(107).unicode()) {
    case u'1': T(c).SetCaracTitulo(tcSimples); break;
    case u'2': T(c).SetCaracTitulo(tcVinculada); break;
    case u'3': T(c).SetCaracTitulo(tcCaucionada); break;
    default: T(c).SetCaracTitulo(tcDireta); break;
    }
    // The amount received is what was paid plus the interest: 100.00 and 2.50 give 102.50. The
    // interest is kept as a double in the title, so it is turned into Currency before the sum.
    T(c).SetValorRecebido(T(c).ValorPago() + Currency(T(c).ValorMoraJuros()));
    // Only occurrences 3, 15 and 16 have their reasons read. Whatever must happen for every detail
    // belongs above this return.
    if (c.CodigoOcorrencia != 3 && c.CodigoOcorrencia != 15 && c.CodigoOcorrencia != 16)
        return;
    // Numbers above zero and letter codes; zeros and blanks are no reason.
    for (int lDe = 378; lDe <= 386; lDe += 2) {
        const QString lCodigo = Trecho(ALinha, lDe, lDe + 1);
        // The blank test is needed first, because blanks also give the default -1. After it, "00"
        // gives 0 and is skipped, "05" gives 5 and is kept, and a letter code such as "A1" gives
        // -1 and is kept too.
        if (lCodigo.trimmed().isEmpty() || LerInteiroCnab(lCodigo, -1) == 0)
            continue;
        // Code and description are added together, so the same index in both lists speaks of the
        // same reason. The description depends on the occurrence type, which the field table has
        // already set.
        T(c).MotivoRejeicaoComando().Add(lCodigo);
        T(c).DescricaoMotivoRejeicaoComando().Add(c.Banco.CodMotivoRejeicaoToDescricao(T(c).OcorrenciaOriginal().Tipo(), lCodigo));
    }
}

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using Lido = const TLidoCnab;

// clang-format off
constexpr TCampoRetornoBoleto kHeaderRetorno[] = {
    { 27,  46, L::Aparado,  "CodigoCedente", [](C &c, Lido &l) { c.CodigoCedente = l.Texto.toString(); }},
    { 47,  76, L::Aparado,  "NomeCedente",   [](C &c, Lido &l) { c.NomeCedente = l.Texto.toString(); }},
    {109, 113, L::Inteiro,  "NumeroArquivo", [](C &c, Lido &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo", [](C &c, Lido &l) { c.Boleto.SetDataArquivo(l.Data); }},
};
// The order of the two entries matters: the second reads c.TipoInscricao, set by the first.
constexpr TCampoRetornoBoleto kPrimeiroDetalhe[] = {
    {  2,   3, L::Inteiro,  "TipoInscricao", [](C &c, Lido &l) { c.TipoInscricao = int(l.Inteiro); }},
    {  4,  17, L::ComoLido, "CNPJCPF",       [](C &c, Lido &l) {
        // Kind 1 is a CPF, 11 digits in a field of 14, so the first three characters are dropped:
        // "00012345678901" gives "12345678901". Other kinds keep all 14.
        c.Documento = (c.TipoInscricao == 1 ? l.Texto.mid(3) : l.Texto).toString(); }},
};
// The document columns mirror the remittance: 38 to 62 bring back NumeroDocumento. The interest
// has its own function because the title stores it as a double, unlike the other amounts.
constexpr TCampoRetornoBoleto kDetalheRetorno[] = {
    CNAB_TEXTO_RETORNO(38, 62, NumeroDocumento),
    CNAB_TEXTO_RETORNO(117, 126, SeuNumero),
    CNAB_TEXTO_RETORNO(83, 85, Carteira),
    {174, 175, L::Inteiro,  "EspecieDoc", [](C &c, Lido &l) { T(c).SetEspecieDoc(TDOZuBancoPine::CodigoToEspecieDoc(int(l.Inteiro))); }},
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    CNAB_VALOR_RETORNO(254, 266, ValorPago),
    {267, 279, L::Valor,    "ValorMoraJuros", [](C &c, Lido &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_DATA_RETORNO(147, 152, DataDDMMYY, Vencimento),
    CNAB_DATA_RETORNO(386, 391, DataDDMMYY, DataCredito),
    {109, 110, L::Inteiro,  "OcorrenciaOriginal", [](C &c, Lido &l) {
        // The number is kept besides the type, since LerDetalhe chooses by the number whether to
        // read the reasons.
        c.CodigoOcorrencia = int(l.Inteiro);
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(c.CodigoOcorrencia)); }},
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
};
constexpr TRegistroRetornoBoleto kRegistrosRetorno[] = {
    {u'1', TTituloRetornoCnab::Novo, kDetalheRetorno, LerDetalhe},
};
// clang-format on

void LerHeaderRetorno(TContextoRetornoBoleto &c, const QString &)
{
    // Line widths are checked before the file's data are judged and before the beneficiary is
    // changed.
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 400);
    // Only the document is checked, as the tables of this return read no agency or account.
    c.Banco.ValidarDadosRetorno(QString(), QString(), c.Documento, false);
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // The code from the file was read trimmed, so the registered one is trimmed as well; otherwise
    // blanks at its end would refuse a correct file. No comparison is made when the beneficiary is
    // to be taken from the file.
    if (!c.Boleto.LeCedenteRetorno() && c.CodigoCedente != lCedente.CodigoCedente().trimmed())
        throw Exception(QStringLiteral("Código da Empresa do arquivo inválido ") + c.CodigoCedente + QStringLiteral(" c:") +
                        lCedente.CodigoCedente());
    // The kinds here are 1 for a person and anything else for a company. The type is set even when
    // the rest of the beneficiary stays as registered.
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
    if (c.Boleto.LeCedenteRetorno()) {
        lCedente.SetCNPJCPF(c.Documento);
        lCedente.SetCodigoCedente(c.CodigoCedente);
        lCedente.SetNome(c.NomeCedente);
    }
}

// kPrimeiroDetalhe is given here because the header hook relies on c.Documento and
// c.TipoInscricao, which only a detail line holds.
constexpr TRetornoCnabBoleto kRetorno{"Pine retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                      kHeaderRetorno, kRegistrosRetorno, kPrimeiroDetalhe, LerHeaderRetorno};

}  // namespace

// Built once, on the first call, over the standard 400 layout, and shared afterwards, so callers
// may keep the reference.
const TLayoutCnabBoleto &TDOZuBancoPine::LayoutCnab400() const
{
    static const TLayoutCnabBoleto lLayout("Pine CNAB 400", LayoutPadrao400(), {}, kRegistros);
    return lLayout;
}

const TRetornoCnabBoleto &TDOZuBancoPine::RetornoCnab400() const { return kRetorno; }
