/*
 * Gives Safra's titles their bar code, typed line and nosso número, writes the CNAB 400 remittance
 * and supplies the table that reads its return; CNAB 240 is refused by exception for remittance
 * and return alike. The remittance is driven by constexpr tables of positions whose sources are
 * small expressions over a context. GerarRemessa400 points that context at a title, and
 * TContextoSafra::Preparar works out the title's flags, number and movement code before its detail
 * is written, so the order of those calls matters. In the return the direction is reversed: each
 * table row hands the text it read to a lambda that stores it in the title. The number and digit
 * methods are shared by the printed boleto and the remittance.
 */
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Safra.h"

#include "boleto/cnab/AuxiliaresCnab.h"

#include "DOZuCodigoLista.h"
#include "Exception.h"
#include "SysUtils.h"
#include "TPZ_Numeric.h"
#include "uT_TipoComumException.h"
#include "boleto/cnab/TTextoCnab.h"
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"

using namespace Cnab;

namespace {

using namespace PreenchimentoCnab;

// Texts of the return's occurrence codes (109-110). GetDescricaoOcorrencia looks them up by the
// integer, so "06" in the file finds the row of 6 although the text key has no leading zero.
constexpr TCodigoTexto<int> kOcorrencias[] = {
    {"2", 2, "02 - ENTRADA CONFIRMADA"},
    {"3", 3, "03 - ENTRADA REJEITADA"},
    {"4", 4, "04 - TRANSFERÊNCIA DE CARTEIRA (ENTRADA)"},
    {"5", 5, "05 - TRANSFERÊNCIA DE CARTEIRA (BAIXA)"},
    {"6", 6, "06 - LIQUIDAÇÃO NORMAL"},
    {"9", 9, "09 - BAIXADO AUTOMATICAMENTE"},
    {"10", 10, "10 - BAIXADO CONFORME INSTRUÇÕES"},
    {"11", 11, "11 - TÍTULOS EM SER (PARA ARQUIVO MENSAL)"},
    {"12", 12, "12 - ABATIMENTO CONCEDIDO"},
    {"13", 13, "13 - ABATIMENTO CANCELADO"},
    {"14", 14, "14 - VENCIMENTO ALTERADO"},
    {"15", 15, "15 - LIQUIDAÇÃO EM CARTÓRIO"},
    {"19", 19, "19 - CONFIRMAÇÃO DE INSTRUÇÃO DE PROTESTO"},
    {"20", 20, "20 - CONFIRMAÇÃO DE SUSTAR PROTESTO"},
    {"21", 21, "21 - TRANSFERÊNCIA DE BENEFICIÁRIO"},
    {"23", 23, "23 - TÍTULO ENVIADO A CARTÓRIO"},
    {"40", 40, "40 - BAIXA DE TÍTULO PROTESTADO"},
    {"41", 41, "41 - LIQUIDAÇÃO DE TÍTULO BAIXADO"},
    {"42", 42, "42 - TÍTULO RETIRADO DO CARTÓRIO"},
    {"43", 43, "43 - DESPESA DE CARTÓRIO"},
    {"44", 44, "44 – ACEITE DO TÍTULO DDA PELO PAGADOR"},
    {"45", 45, "45 – NÃO ACEITE DO TÍTULO DDA PELO PAGADOR"},
    {"51", 51, "51 - VALOR DO TÍTULO ALTERADO"},
    {"52", 52, "52 - ACERTO DE DATA DE EMISSAO"},
    {"53", 53, "53 - ACERTO DE COD ESPECIE DOCTO"},
    {"54", 54, "54 - ALTERACAO DE SEU NUMERO"},
    {"56", 56, "56 - INSTRUÇÃO NEGATIVAÇÃO ACEITA"},
    {"57", 57, "57 - INSTRUÇÃO BAIXA DE NEGATIVAÇÃO ACEITA"},
    {"58", 58, "58 - INSTRUÇÃO NÃO NEGATIVAR ACEITA"},
};

// Motives by integer, read from the three characters at 105-107 of the return. The numbering has
// gaps: 3, for instance, is not listed, and GetDescricaoMotivoRejeicao then answers with its
// fallback text.
constexpr TCodigoTexto<int> kRejeicoes[] = {
    {"1", 1, "MOEDA INVÁLIDA"},
    {"2", 2, "MOEDA INVÁLIDA PARA CARTEIRA"},
    {"7", 7, "CEP NÃO CORRESPONDE UF"},
    {"8", 8, "VALOR JUROS AO DIA MAIOR QUE 5% DO VALOR DO TÍTULO"},
    {"9", 9, "USO EXCLUSIVO NÃO NUMÉRICO PARA COBRANCA EXPRESS"},
    {"10", 10, "IMPOSSIBILIDADE DE REGISTRO - CONTATE O SEU GERENTE"},
    {"11", 11, "NOSSO NÚMERO FORA DA FAIXA"},
    {"12", 12, "CEP DE CIDADE INEXISTENTE"},
    {"13", 13, "CEP FORA DE FAIXA DA CIDADE"},
    {"14", 14, "UF INVÁLIDO PARA CEP DA CIDADE"},
    {"15", 15, "CEP ZERADO"},
    {"16", 16, "CEP NÃO CONSTA NA TABELA SAFRA"},
    {"17", 17, "CEP NÃO CONSTA TABELA BANCO CORRESPONDENTE"},
    {"19", 19, "PROTESTO IMPRATICÁVEL"},
    {"20", 20, "PRIMEIRA INSTRUÇÃO DE COBRANÇA INVALIDA"},
    {"21", 21, "SEGUNDA INSTRUÇÃO DE COBRANÇA INVÁLIDA"},
    {"23", 23, "TERCEIRA INSTRUÇÃO DE COBRANÇA INVÁLIDA"},
    {"26", 26, "CÓDIGO DE OPERAÇÃO/OCORRÊNCIA INVÁLIDO"},
    {"27", 27, "OPERAÇÃO INVÁLIDA PARA O CLIENTE"},
    {"28", 28, "NOSSO NÚMERO NÃO NUMÉRICO OU ZERADO"},
    {"29", 29, "NOSSO NÚMERO COM DÍGITO DE CONTROLE ERRADO/INCONSISTENTE"},
    {"30", 30, "VALOR DO ABATIMENTO NÃO NUMÉRICO OU ZERADO"},
    {"31", 31, "SEU NÚMERO EM BRANCO"},
    {"32", 32, "CÓDIGO DA CARTEIRA INVÁLIDO"},
    {"36", 36, "DATA DE EMISSÃO INVÁLIDA"},
    {"37", 37, "DATA DE VENCIMENTO INVÁLIDA"},
    {"38", 38, "DEPOSITÁRIA INVÁLIDA"},
    {"39", 39, "DEPOSITÁRIA INVÁLIDA PARA O CLIENTE"},
    {"40", 40, "DEPOSITÁRIA NÃO CADASTRADA NO BANCO"},
    {"41", 41, "CÓDIGO DE ACEITE INVÁLIDO"},
    {"42", 42, "ESPÉCIE DE TÍTULO INVÁLIDO"},
    {"43", 43, "INSTRUÇÃO DE COBRANÇA INVÁLIDA"},
    {"44", 44, "VALOR DO TÍTULO NÃO NUMÉRICO OU ZERADO"},
    {"46", 46, "VALOR DE JUROS NÃO NUMÉRICO OU ZERADO"},
    {"47", 47, "DATA LIMITE PARA DESCONTO INVÁLIDA"},
    {"48", 48, "VALOR DO DESCONTO INVÁLIDO"},
    {"49", 49, "VALOR IOF. NÃO NUMÉRICO OU ZERADO (SEGUROS)"},
    {"51", 51, "CÓDIGO DE INSCRIÇÃO DO SACADO INVÁLIDO"},
    {"53", 53, "NÚMERO DE INSCRIÇÃO DO SACADO NÃO NÚMERICO OU DÍGITO ERRADO"},
    {"54", 54, "NOME DO SACADO EM BRANCO"},
    {"55", 55, "ENDEREÇO DO SACADO EM BRANCO"},
    {"56", 56, "CLIENTE NÃO CADASTRADO"},
    {"58", 58, "PROCESSO DE CARTÓRIO INVÁLIDO"},
    {"59", 59, "ESTADO DO SACADO INVÁLIDO"},
    {"60", 60, "CEP/ENDEREÇO DIVERGEM DO CORREIO"},
    {"61", 61, "INSTRUÇÃO AGENDADA PARA AGÊNCIA"},
    {"62", 62, "OPERAÇÃO INVÁLIDA PARA A CARTEIRA"},
    {"64", 64, "TÍTULO INEXISTENTE (TFC)"},
    {"65", 65, "OPERAÇÃO / TITULO JÁ EXISTENTE"},
    {"66", 66, "TÍTULO JÁ EXISTE (TFC)"},
    {"67", 67, "DATA DE VENCIMENTO INVÁLIDA PARA PROTESTO"},
    {"68", 68, "CEP DO SACADO NÃO CONSTA NA TABELA"},
    {"69", 69, "PRAÇA NÃO ATENDIDA PELO SERVIÇO CARTÓRIO"},
    {"70", 70, "AGÊNCIA INVÁLIDA"},
    {"72", 72, "TÍTULO JÁ EXISTE (COB)"},
    {"74", 74, "TÍTULO FORA DE SEQÜÊNCIA"},
    {"78", 78, "TÍTULO INEXISTENTE (COB)"},
    {"79", 79, "OPERAÇÃO NÃO CONCLUÍDA"},
    {"80", 80, "TÍTULO JÁ BAIXADO"},
    {"83", 83, "PRORROGAÇÃO/ALTERAÇÃO DE VENCIMENTO INVÁLIDA"},
    {"85", 85, "OPERAÇÃO INVÁLIDA PARA A CARTEIRA"},
    {"86", 86, "ABATIMENTO MAIOR QUE VALOR DO TÍTULO"},
    {"88", 88, "TÍTULO RECUSADO COMO GARANTIA (SACADO/NOVO/EXCLUSIVO/ALÇADA COMITÊ)"},
    {"89", 89, "ALTERAÇÃO DE DATA DE PROTESTO INVÁLIDA"},
    {"94", 94, "ENTRADA TÍTULO COBRANÇA DIRETA INVÁLIDA"},
    {"95", 95, "BAIXA TÍTULO COBRANÇA DIRETA INVÁLIDA"},
    {"96", 96, "VALOR DO TÍTULO INVÁLIDO"},
    {"98", 98, "PCB DO TFC DIVERGEM DA PCB DO COB"},
    {"100", 100, "INSTRUÇÃO NÃO PERMITIDA - TÍT COM PROTESTO (SE TÍTULO PROTESTADO NÃO PODE NEGATIVAR)"},
    {"101", 101, "INSTRUÇÃO INCOMPATÍVEL - NÃO EXISTE INSTRUÇÃO DE NEGATIVAR PARA O TÍTULO"},
    {"102", 102, "INSTRUÇÃO NÃO PERMITIDA - PRAZO INVÁLIDO PARA NEGATIVAÇÃO (MÍNIMO 2 DIAS CORRIDOS APÓS O VENCIMENTO)"},
    {"103", 103, "INSTRUÇÃO NÃO PERMITIDA - TÍT INEXISTENTE"},
};

// Movement code (109-110) of an instruction kind; the kinds Safra has no code for stop
// the remittance.
constexpr TCodigoTexto<TCobBanc_TipoOcorrencia> kMovimentos[] = {
    {"01", kCobBancOcorrenciaRegistro}, {"02", 2}, {"04", 3}, {"05", 4}, {"06", 5}, {"09", 6}, {"10", 13},
};

// Document kind to the code of 148-149. A kind missing here does not stop the remittance as a
// missing movement does: kEspecie writes two spaces for it.
constexpr TCodigoTexto<TCtaCorrenteEspecieTitulo> kEspecies[] = {
    {"01", TEspT_DM_DuplicatMercant}, {"02", TEspT_NP_NotaPromissoria}, {"03", TEspT_NS_NotaSeguro},
    {"05", TEspT_RC_Recibo},          {"09", TEspT_DSD_DuplicatServico},
};

// [[noreturn]] is what lets LerRetorno240, which returns bool, consist of this call alone. Keep it
// if the body changes, and keep every path throwing.
[[noreturn]] void Recusar240()
{
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Modelo de 240 Bytes não disponivel para o banco Safra!"));
}

// Used for both the cedente and the sacado. Whatever is neither a person nor a company goes out as
// "03"; the return maps "01" and "02" back and takes other text as CobBancTi_Outro.
QString Inscricao(TCobBanc_TipoInscricao ATipo)
{
    switch (ATipo) {
    case CobBancTi_PessoaFisica: return QStringLiteral("01");
    case CobBancTi_PessoaJuridica: return QStringLiteral("02");
    default: return QStringLiteral("03");
    }
}

// Agency (5), account (8) and account digit (1), each its first characters, as one number.
QString AgenciaConta(const TOtr_CobBanc_ContaBancaria &c)
{
    // 5 + 8 + 1 fills the 14 places of 27-40 in the header and 18-31 in the detail. The parts are
    // joined without padding between them, so the agency and account must come with their leading
    // zeros to keep their places: "00123", "00045678" and "9" give "00123000456789".
    QString r;
    r.reserve(14);
    r += QStringView(c.fCodigoAgencia).left(5);
    r += QStringView(c.fNumeroConta).left(8);
    r += QStringView(c.fDigitoConta).left(1);
    return r;
}

// The two commas are written even when a part is empty, so a street with no number or complement
// gives "Rua A,,". They are the 2 extra characters in the reserve.
QString Endereco(const TOtr_CobBanc_Endereco &e)
{
    QString r;
    r.reserve(e.fRua.size() + e.fNumero.size() + e.fComplemento.size() + 2);
    r += e.fRua;
    r += u',';
    r += e.fNumero;
    r += u',';
    r += e.fComplemento;
    return r;
}

// Compared at two decimals, the precision of the field: an interest of 0.004 counts as none, and
// neither its instruction nor its amount is written.
bool ComJuros(const TOtr_CobBanc_TiTulo &t) { return TPZ_Numeric::Arredondar(t.fValorMoraJuros.ToDouble(), 2, true) > 0; }
// The rate is compared as it is, without rounding, against a zero Currency.
bool ComMulta(const TOtr_CobBanc_TiTulo &t) { return t.fPercentualMulta > Currency(); }
// A comparison of text, not of numbers: just the empty string and exactly "0" mean no protest.
bool ComProtesto(const TOtr_CobBanc_TiTulo &t) { return !t.fDiasParaProtesto.isEmpty() && t.fDiasParaProtesto != u"0"; }
// A discount needs both an amount and a date. When either is missing, kDataDesconto and
// kValorDesconto both go out as zero, so the record does not carry one without the other.
bool ComDesconto(const TOtr_CobBanc_TiTulo &t)
{
    return TPZ_Numeric::Arredondar(t.fValorDesconto.ToDouble(), 2, true) > 0 && t.fDataDesconto != 0;
}

// The zero date has to keep six places because MultaOuAbatimento glues this text to others at
// fixed positions.
QString DDMMAA(TDateTime AData)
{
    if (AData == 0)
        return QStringLiteral("000000");
    // Drops the century from DDMMAAAA: 10032024 loses the two characters at index 4 and becomes
    // 100324.
    return DataDDMMAAAAProprio(AData).remove(4, 2);
}

// What the detail's fields ask of a title, worked out once per title.
struct TContextoSafra : TContextoProprio {
    using TContextoProprio::TContextoProprio;

    // Must run for each title before its detail is written, since the sources read the results and
    // not the rules. Each member is set again on every call, so nothing of the previous title
    // survives. It throws for an emission kind that is neither of the two known, and refuses a
    // movement with no code.
    void Preparar(const TOtr_CobBanc_TiTulo &t)
    {
        // A pointer into the caller's list, not a copy: the title has to stay in place until its
        // record is written.
        Titulo = &t;
        Juros = ComJuros(t);
        Multa = ComMulta(t);
        Protesto = ComProtesto(t);
        Desconto = ComDesconto(t);
        // The nosso número (63-71) comes before the movement code (109-110) in the record.
        if (t.fEmissaoBoleto == CobBancEB_BancoEmite)
            NossoNumeroCompleto = QStringLiteral("000000000");
        else if (t.fEmissaoBoleto == CobBancEB_ClienteEmite)
            // The title is of this bank (checked before): no new interface is needed.
            NossoNumeroCompleto = Interface.CalcularNossoNumeroCompleto(t);
        else
            throw Exception(QStringLiteral("Identificação inválida de emissão de boleto em remessa - Nosso número: %1 / Seu número: %2")
                                .arg(t.fNossoNumero, t.fSeuNumero));
        // Looked up after the emission kind is settled, so a title wrong in both is reported for
        // its emission kind, in the order the fields have in the record.
        Movimento = CodigoDoMembro(kMovimentos, t.fTipoOcorrencia);
        if (Movimento.isEmpty())
            RecusarOcorrenciaRemessa(t.fNossoNumero, t.fSeuNumero);
    }

    // Meaningful after Preparar has run. The header is written before the first call and the
    // trailer after the last, so their tables must not use sources that read these.
    bool Juros = false, Multa = false, Protesto = false, Desconto = false;
    QString Movimento;
};

// An unchecked downcast: the field sources receive the base context, and it is GerarRemessa400
// that passes a TContextoSafra. A source that goes through here must not be used in a layout
// written with another context.
const TContextoSafra &Safra(const TContextoProprio &c) { return static_cast<const TContextoSafra &>(c); }

// Instructions 1 and 2 (157-160): protest wins the second place, and with a fine the first.
QString Instrucao1(const TContextoSafra &c)
{
    // Read together with Instrucao2, which gives the second code. Interest alone is 01/00, a fine
    // alone 00/16, interest and a fine 01/16, protest alone 00/10. With a fine and protest the
    // result is 16/10 even if there is interest: its code gives way, but its amount is still
    // written at 161-173.
    if (c.Multa && c.Protesto)
        return QStringLiteral("16");
    return c.Juros ? QStringLiteral("01") : QStringLiteral("00");
}

QString Instrucao2(const TContextoSafra &c)
{
    // When protest takes this place, the fine is not lost, because Instrucao1 tests the same pair
    // of flags and moves 16 to the first. Change the two methods together.
    if (c.Protesto)
        return QStringLiteral("10");
    return c.Multa ? QStringLiteral("16") : QStringLiteral("00");
}

// 206-218: a new title with a fine carries its date and rate; anything else the rebate.
TValorCnab MultaOuAbatimento(const TContextoSafra &c)
{
    // The fine's text must be exactly 13 characters: six of date, four of rate with two decimals
    // and three zeros. A fine of 2.5% from 10/03/2024 gives 100324, 0250 and 000. The date is
    // fDataMoraJuros, and a rebate on such a title is not written, as both share these positions.
    const TOtr_CobBanc_TiTulo &t = c.T();
    if (t.fTipoOcorrencia == kCobBancOcorrenciaRegistro && c.Multa)
        return DDMMAA(t.fDataMoraJuros) + Z(QString::number(qRound64(t.fPercentualMulta.ToDouble() * 100)), 4) +
               QStringLiteral("000");
    // Rounds before it becomes an integer. In double, 0.29 * 100 is slightly under 29, and a plain
    // cast would lose a cent.
    return qint64(qRound64(t.fValorAbatimento.ToDouble() * 100));
}

QString SequenciaArquivo(const TContextoProprio &c)
{
    // Taken from the first title whichever record is being written, so 392-394 is the same in the
    // header, the details and the trailer even if the titles differ. It needs a list that is not
    // empty, which GerarRemessa400 checks first.
    return c.Controle.fTitulos.GetItem(0).NumSequencialGenArquivo();
}

// Adds in Currency and not in double, so that many titles do not build up a rounding error. The
// sum starts at zero.
Currency Total(const TOtr_CobBanc_Controle &AControle)
{
    Currency lTotal;
    for (int i = 0; i < AControle.fTitulos.Count(); ++i)
        lTotal += AControle.fTitulos.GetItem(i).fValorDocumento;
    return lTotal;
}

using TContextoFontes = TContextoProprio;

// Each source is an expression over the context c. Those that go through Safra(c), and
// kNossoNumero, depend on Preparar and appear in the detail alone. The header's sources take their
// data from the current title, which is why one is set before it is written. The wallet is the
// last character of fCarteira, or "0" when that is empty.
DEFINIR_FONTE(kAgenciaConta, "CodigoAgencia + NumeroConta + DigitoConta", AgenciaConta(c.Conta()))
DEFINIR_FONTE(kNomeCedente, "Cedente.Nome", c.Cedente().fNome)
DEFINIR_FONTE(kNomeBanco, "GetNomeBanco", c.Interface.GetNomeBanco())
DEFINIR_FONTE(kDataProcessamento, "DataProcessamento", TValorCnab::Data(c.T().fDataProcessamento))
DEFINIR_FONTE(kSequenciaArquivo, "NumSequencialGenArquivo", SequenciaArquivo(c))
DEFINIR_FONTE(kSequencia, "Sequencia", c.Sequencia)
DEFINIR_FONTE(kInscricaoCedente, "Cedente.TipoInscricao", Inscricao(c.Cedente().fTipoInscricao))
DEFINIR_FONTE(kDocumentoCedente, "Cedente.NumeroCPFCGC", c.Cedente().fNumeroCPFCGC)
DEFINIR_FONTE(kNossoNumero, "NossoNumero", c.NossoNumeroCompleto)
DEFINIR_FONTE(kDiasProtesto, "DiasParaProtesto", Safra(c).Protesto ? c.T().fDiasParaProtesto : QStringLiteral("00"))
DEFINIR_FONTE(kCarteira, "Carteira", c.T().fCarteira.isEmpty() ? QStringLiteral("0") : c.T().fCarteira.right(1))
DEFINIR_FONTE(kMovimento, "TipoOcorrencia", Safra(c).Movimento)
DEFINIR_FONTE(kSeuNumero, "SeuNumero", c.T().fSeuNumero)
DEFINIR_FONTE(kVencimento, "DataVencimento", TValorCnab::Data(c.T().fDataVencimento))
DEFINIR_FONTE(kValorDocumento, "ValorDocumento", c.T().fValorDocumento)
DEFINIR_FONTE(kEspecie, "EspecieDocumento", [&] {
    // The two spaces keep the field at its full width when the kind has no code in kEspecies.
    const QString lCodigo = CodigoDoMembro(kEspecies, c.T().fEspecieDocumento);
    return lCodigo.isEmpty() ? QStringLiteral("  ") : lCodigo;
}())
DEFINIR_FONTE(kAceite, "AceiteDocumento", c.T().fAceiteDocumento == CobBancAd_Sim ? QStringLiteral("A") : QStringLiteral("N"))
DEFINIR_FONTE(kDataDocumento, "DataDocumento", TValorCnab::Data(c.T().fDataDocumento))
DEFINIR_FONTE(kInstrucao1, "Instrução 1", Instrucao1(Safra(c)))
DEFINIR_FONTE(kInstrucao2, "Instrução 2", Instrucao2(Safra(c)))
DEFINIR_FONTE(kValorJuros, "ValorMoraJuros", Safra(c).Juros ? c.T().fValorMoraJuros : Currency())
DEFINIR_FONTE(kDataDesconto, "DataDesconto", TValorCnab::Data(Safra(c).Desconto ? c.T().fDataDesconto : 0))
DEFINIR_FONTE(kValorDesconto, "ValorDesconto", Safra(c).Desconto ? c.T().fValorDesconto : Currency())
DEFINIR_FONTE(kValorIOF, "ValorIOF", c.T().fValorIOF)
DEFINIR_FONTE(kMultaOuAbatimento, "PercentualMulta / ValorAbatimento", MultaOuAbatimento(Safra(c)))
DEFINIR_FONTE(kInscricaoSacado, "Sacado.TipoInscricao", Inscricao(c.Sacado().fTipoInscricao))
DEFINIR_FONTE(kDocumentoSacado, "Sacado.NumeroCPFCGC", c.Sacado().fNumeroCPFCGC)
DEFINIR_FONTE(kNomeSacado, "Sacado.Nome", c.Sacado().fNome)
DEFINIR_FONTE(kEnderecoSacado, "Sacado.Endereco", Endereco(c.Sacado().fEndereco))
DEFINIR_FONTE(kBairroSacado, "Sacado.Bairro", c.Sacado().fEndereco.fBairro)
DEFINIR_FONTE(kCEPSacado, "Sacado.CEP", c.Sacado().fEndereco.fCEP)
DEFINIR_FONTE(kCidadeSacado, "Sacado.Cidade", c.Sacado().fEndereco.fCidade)
DEFINIR_FONTE(kEstadoSacado, "Sacado.Estado", c.Sacado().fEndereco.fEstado)
DEFINIR_FONTE(kQuantidade, "Titulos", c.Controle.fTitulos.Count())
DEFINIR_FONTE(kTotal, "soma de ValorDocumento", Total(c.Controle))

// clang-format off
constexpr TCampoProprio kHeader[] = {
    {  1,   1, Fixo,    "0"},
    {  2,   2, Fixo,    "1"},
    {  3,   9, Fixo,    "REMESSA"},
    { 10,  11, Fixo,    "01"},
    { 12,  26, L,       "COBRANCA"},
    { 27,  40, R,       kAgenciaConta},
    { 41,  46, Brancos},
    { 47,  76, L,       kNomeCedente},
    { 77,  79, Fixo,    "422"},
    { 80,  90, L,       kNomeBanco},
    { 91,  94, Brancos},
    { 95, 100, D6,      kDataProcessamento},
    {101, 391, Brancos},
    {392, 394, R,       kSequenciaArquivo},
    {395, 400, Fixo,    "000001"},
};
// Positions start at 1 and include both ends, and the rows follow one another without gap or
// overlap up to 400. Widening a field therefore means moving its neighbours. 206-218 has two
// meanings, settled by MultaOuAbatimento.
constexpr TCampoProprio kDetalhe[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, Alfa,    kInscricaoCedente, G},
    {  4,  17, R,       kDocumentoCedente},
    { 18,  31, R,       kAgenciaConta},
    { 32,  37, Brancos},
    { 38,  62, Brancos},
    { 63,  71, R,       kNossoNumero},
    { 72, 101, Brancos},
    {102, 102, Fixo,    "0"},
    {103, 104, Fixo,    "00"},
    {105, 105, Brancos},
    {106, 107, R,       kDiasProtesto, ManterDireita},
    {108, 108, Alfa,    kCarteira, G},
    {109, 110, Alfa,    kMovimento, G},
    {111, 120, L,       kSeuNumero},
    {121, 126, D6,      kVencimento},
    {127, 139, Valor(2), kValorDocumento},
    {140, 142, Fixo,    "422"},
    {143, 147, Fixo,    "00000"},
    {148, 149, Alfa,    kEspecie, G},
    {150, 150, Alfa,    kAceite, G},
    {151, 156, D6,      kDataDocumento},
    {157, 158, Alfa,    kInstrucao1, G},
    {159, 160, Alfa,    kInstrucao2, G},
    {161, 173, Valor(2), kValorJuros},
    {174, 179, D6,      kDataDesconto},
    {180, 192, Valor(2), kValorDesconto},
    {193, 205, Valor(2), kValorIOF},
    {206, 218, R,       kMultaOuAbatimento},
    {219, 220, Alfa,    kInscricaoSacado, G},
    {221, 234, R,       kDocumentoSacado},
    {235, 274, L,       kNomeSacado},
    {275, 314, L,       kEnderecoSacado},
    {315, 324, L,       kBairroSacado},
    {325, 326, Brancos},
    {327, 334, R,       kCEPSacado},
    {335, 349, L,       kCidadeSacado},
    {350, 351, L,       kEstadoSacado},
    {352, 381, Brancos},
    {382, 388, Brancos},
    {389, 391, Fixo,    "422"},
    {392, 394, R,       kSequenciaArquivo},
    {395, 400, R,       kSequencia},
};
// The quantity is the number of titles, without the header and trailer lines, whereas 395-400
// numbers the lines of the file.
constexpr TCampoProprio kTrailer[] = {
    {  1,   1, Fixo,    "9"},
    {  2, 368, Brancos},
    {369, 376, R,       kQuantidade},
    {377, 391, Valor(2), kTotal},
    {392, 394, R,       kSequenciaArquivo},
    {395, 400, R,       kSequencia},
};
// The header names no sequence rule because its table already holds "000001"; the detail and the
// trailer get theirs from LinhaMaisUm.
constexpr TRegistroProprio kRegistros[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe, nullptr, TSequenciaCnab::LinhaMaisUm},
    {TTipoRegistroCnab::TrailerArquivo, 400, kTrailer, nullptr, TSequenciaCnab::LinhaMaisUm},
};
// clang-format on

QString CampoLivre(const TOtr_CobBanc_TiTulo &t)
{
    // The bank's 25 digits of the bar code: 7, agency (5), account with its digit (9), complete
    // nosso número (9), 2. Account and digit are joined before the padding, so the zeros go in
    // front: account 123456 with digit 7 becomes 001234567. Padding the account by itself would
    // move the digit out of place.
    const TOtr_CobBanc_ContaBancaria &c = t.fCedente.fContaBancaria;
    return u'7' + ZD(c.fCodigoAgencia, 5) + Z(TPZ_String::GetNumber(c.fNumeroConta) + TPZ_String::GetNumber(c.fDigitoConta), 9) +
           ZD(t.NossoNumeroCompleto(), 9) + u'2';
}

}  // namespace

TOtr_CobBanc_IntArq_Safra::TOtr_CobBanc_IntArq_Safra()
{
    // The code 422 is also fixed text in the header (77-79) and the detail (140-142 and 389-391),
    // so a change here has to be made there too.
    FNomeBanco = QStringLiteral("BANCO SAFRA");
    FCodigoBanco = QStringLiteral("422");
}

const TLayoutProprio &TOtr_CobBanc_IntArq_Safra::Layout(TCobBanc_LayoutArquivo ALayout) const
{
    // Called for its refusal of CNAB 240, not for its result. Other layout values all get the CNAB
    // 400 table.
    AdicionarCampo(ALayout);
    // Built on the first call and kept for the life of the program, so the reference returned
    // stays valid.
    static const TLayoutProprio lLayout("Safra CNAB 400", 400, kRegistros);
    return lLayout;
}

QString TOtr_CobBanc_IntArq_Safra::CalcularDigitoNossoNumero(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // Same padding to eight and same Modulo11 arguments as in CalcularNossoNumeroCompleto. If they
    // came to differ, the printed number would not match the one in the remittance.
    return T_CBUtil::Modulo11(Z(ATitulo.fNossoNumero, 8), 9, false);
}

QString TOtr_CobBanc_IntArq_Safra::CalcularNossoNumeroCompleto(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // Eight digits plus the check digit make the nine places of 63-71. The digit is worked out
    // while lNumero still holds just the eight. The return reads 63-70, that is, the number
    // without its digit.
    QString lNumero = Z(ATitulo.fNossoNumero, 8);
    lNumero += T_CBUtil::Modulo11(lNumero, 9, false);
    return lNumero;
}

QString TOtr_CobBanc_IntArq_Safra::GetNossoNumeroFormatado(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return Z(ATitulo.fNossoNumero, 8) + u'-' + CalcularDigitoNossoNumero(ATitulo);
}

QString TOtr_CobBanc_IntArq_Safra::GetLocalPagamentoPadrao()
{
    return QStringLiteral("Pagável em qualquer Banco do Sistema de Compensação");
}

QString TOtr_CobBanc_IntArq_Safra::CalcularDigitoCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // The 43 digits of the bar code without its check digit: bank (3), currency 9, due date factor
    // (4), amount (10) and free field (25). GetCodigoBarra must put together the same parts in the
    // same order, or the digit would be that of another code.
    const QString lBase = ZD(GetCodigoBanco(), 3) + u'9' + Z(T_CBUtil::CalcularFatorVencimento(ATitulo.fDataVencimento), 4) +
                          ValorCodigoBarra(ATitulo.fValorDocumento) + CampoLivre(ATitulo);
    const QString lDigito = T_CBUtil::Modulo11(lBase, 9, false);
    // In a boleto's bar code the check digit is not allowed to be 0, so results of 0 and 1 both
    // become 1.
    return lDigito.toInt() < 2 ? QStringLiteral("1") : lDigito;
}

QString TOtr_CobBanc_IntArq_Safra::GetCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // The digit goes in at position 5, after the bank and the currency, which brings the 43 digits
    // to 44.
    return ZD(GetCodigoBanco(), 3) + u'9' + CalcularDigitoCodigoBarra(ATitulo) +
           Z(T_CBUtil::CalcularFatorVencimento(ATitulo.fDataVencimento), 4) + ValorCodigoBarra(ATitulo.fValorDocumento) +
           CampoLivre(ATitulo);
}

QString TOtr_CobBanc_IntArq_Safra::GetRepresentacaoNumerica(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // Derived from the finished bar code and not from the title, so that the typed line and the
    // bars cannot disagree.
    return LinhaDigitavel(GetCodigoBarra(ATitulo));
}

std::span<const TTrocaProprio> TOtr_CobBanc_IntArq_Safra::AdicionarCampo(TCobBanc_LayoutArquivo ALayout) const
{
    // The generic CNAB 240 writer asks for the bank's rows before its first field.
    if (ALayout == CobBancLA_CNAB240)
        Recusar240();
    // An empty span: Safra adds no rows of its own for the layouts it does not refuse.
    return {};
}

bool TOtr_CobBanc_IntArq_Safra::GerarRemessa400(TOtr_CobBanc_Controle &ACobranca, QStringList &Remessa)
{
    // FControle and FReg are members of the object, so one object works on one remittance at a
    // time.
    FControle = &ACobranca;
    FReg = 0;
    // Cleared before the checks, so a caller that catches an exception finds an empty list and not
    // the lines of an earlier run.
    Remessa.clear();
    const TOtr_CobBanc_TiTuloList &lTitulos = ACobranca.fTitulos;
    if (lTitulos.Count() == 0)
        throw Exception(QStringLiteral("Não há títulos para gerar remessa"));
    // All or nothing: a title that fails leaves no half file behind.
    QStringList lLinhas;
    // One line per title, plus the header and the trailer.
    lLinhas.reserve(lTitulos.Count() + 2);
    const TLayoutProprio &lLayout = Layout(CobBancLA_CNAB400);
    TProblemasCnab lProblemas;
    TContextoSafra lContexto(*this, ACobranca);
    // The header is written before any Preparar, yet its sources need a title for the account, the
    // cedente and the processing date. The check for an empty list guarantees that the first one
    // exists.
    lContexto.Titulo = &lTitulos.GetItem(0);
    EscreverRegistro(lLayout, CobBanc400b_Header, lContexto, lLinhas, lProblemas);
    // The counter is the member FReg, which therefore holds the index of the title being written.
    for (FReg = 0; FReg < lTitulos.Count(); ++FReg) {
        const TOtr_CobBanc_TiTulo &t = lTitulos.GetItem(FReg);
        // Has to come before Preparar, which computes the complete number with this object's own
        // rules and would give a wrong one for a title of another bank.
        if (!MesmoBanco(t))
            throw Exception(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(FCodigoBanco, FNomeBanco));
        lContexto.Preparar(t);
        EscreverRegistro(lLayout, CobBanc400b_Detalhe, lContexto, lLinhas, lProblemas);
    }
    // After the loop the context still points at the last title; the trailer is written with the
    // first, like the header. The flags remain those of the last title, but no trailer source
    // reads them.
    lContexto.Titulo = &lTitulos.GetItem(0);
    EscreverRegistro(lLayout, CobBanc400b_Trailer, lContexto, lLinhas, lProblemas);
    // Problems of the whole file are gathered and judged once, before Remessa receives the lines.
    RecusarProblemas(lProblemas);
    Remessa = std::move(lLinhas);
    return true;
}

// Refuses before looking at its arguments, so the control object is left as it was.
bool TOtr_CobBanc_IntArq_Safra::LerRetorno240(TOtr_CobBanc_Controle &, const QStringList &) { Recusar240(); }

namespace {

using namespace RetornoProprio;

}  // namespace

// The layout is ignored: one static table answers for each of them, and the pointer stays valid
// after the call. The first list is read into the control object, the second into the current
// title.
const TRetornoProprio *TOtr_CobBanc_IntArq_Safra::Retorno(TCobBanc_LayoutArquivo) const
{
    // clang-format off
    static const TRetornoBanco400 lRetorno("Safra retorno CNAB 400", {
        {392, 394, Leitura::InteiroAparadoEstrito, "NumeroArquivo", [](C &c, Lido &l) { c.Controle.fNumeroArquivo = qint32(l.Inteiro); }},
    }, {
        {  2,   3, Leitura::ComoLido,            "Cedente.TipoInscricao", [](C &c, Lido &l) {
            c.Titulo->fCedente.fTipoInscricao = l.Texto == u"01" ? CobBancTi_PessoaFisica
                                                : l.Texto == u"02" ? CobBancTi_PessoaJuridica : CobBancTi_Outro; }},
        {  4,  17, Leitura::ComoLido,            "Cedente.NumeroCPFCGC", [](C &c, Lido &l) { c.Titulo->fCedente.fNumeroCPFCGC = l.Texto.toString(); }},
        { 18,  22, Leitura::ComoLido,            "CodigoAgencia",   [](C &c, Lido &l) {
            // 18-22 and 31 are where AgenciaConta puts the agency and the account digit in the
            // remittance's detail.
            c.Titulo->fCedente.fContaBancaria.fCodigoAgencia = l.Texto.toString(); }},
        { 31,  31, Leitura::ComoLido,            "DigitoConta",     [](C &c, Lido &l) {
            c.Titulo->fCedente.fContaBancaria.fDigitoConta = l.Texto.toString(); }},
        { 63,  70, Leitura::ComoLido,            "NossoNumero",     [](C &c, Lido &l) { c.Titulo->fNossoNumero = l.Texto.toString(); }},
        // The bank's occurrence code is also its rejection motive.
        {105, 107, Leitura::ComoLido,            "CodigoOcorrencia", [](C &c, Lido &l) {
            // The order matters: the motive is copied from the code just stored, and the
            // description is looked up from that motive. "011" gives the text of motive 11, "000"
            // an empty one.
            c.Titulo->fCodigoOcorrencia = l.Texto.toString();
            c.Titulo->fMotivoRejeicaoComando = c.Titulo->fCodigoOcorrencia;
            c.Titulo->fDescricaoMotivoRejeicaoComando = GetDescricaoMotivoRejeicao(c.Titulo->fMotivoRejeicaoComando); }},
        {108, 108, Leitura::ComoLido,            "Carteira",        [](C &c, Lido &l) { c.Titulo->fCarteira = l.Texto.toString(); }},
        {109, 110, Leitura::ComoLido,            "OcorrenciaOriginal", [](C &c, Lido &l) {
            // The code is stored first because the description and fCodigoRetorno are taken from
            // it. These lambdas capture nothing, so a method that needs an object is reached
            // through c.Interface.
            c.Titulo->fOcorrenciaOriginal = l.Texto.toString();
            c.Titulo->fDescricaoOcorrenciaOriginal = c.Interface.GetDescricaoOcorrencia(c.Titulo->fOcorrenciaOriginal);
            c.Titulo->fCodigoRetorno = c.Titulo->fOcorrenciaOriginal; }},
        {111, 116, Leitura::DataDDMMYYEstrita,   "DataOcorrencia",  [](C &c, Lido &l) { c.Titulo->fDataOcorrencia = l.Data; }},
        {117, 126, Leitura::Aparado,             "SeuNumero",       [](C &c, Lido &l) {
            // The flag on the next line depends on this assignment: a blank field, trimmed to
            // empty, leaves fRetornoNossoNumero false.
            c.Titulo->fSeuNumero = l.Texto.toString();
            c.Titulo->fRetornoNossoNumero = !c.Titulo->fSeuNumero.isEmpty(); }},
        {176, 188, Leitura::ValorEstrito,        "ValorDespesaCobranca", [](C &c, Lido &l) { c.Titulo->fValorDespesaCobranca = l.Valor; }},
        {280, 292, Leitura::ValorAparadoEstrito, "ValorOutrosCreditos", [](C &c, Lido &l) { c.Titulo->fValorOutrosCreditos = l.Valor; }},
        // A credit date of zeros is no date: the money is not credited yet.
        {296, 301, Leitura::DataDDMMYYOuVazia,   "DataCredito",     [](C &c, Lido &l) { c.Titulo->fDataCredito = l.Data; }},
    }, nullptr, true);
    // clang-format on
    return &lRetorno.Retorno();
}

QString TOtr_CobBanc_IntArq_Safra::GetDescricaoOcorrencia(const QString &ACodigo)
{
    // Two blanks mean no occurrence and are answered before any attempt to read them as a number.
    if (ACodigo == u"  ")
        return QString();
    return TextoDoMembro(kOcorrencias, int(LerInteiro(ACodigo, 1, int(ACodigo.size()))));
}

QString TOtr_CobBanc_IntArq_Safra::GetDescricaoMotivoRejeicao(const QString &ACodigo)
{
    // Read as a number so that the leading zeros of the three-character field do not matter.
    const int lCodigo = LerInteiro(ACodigo, 1, int(ACodigo.size()));
    // Zero means there is no motive, so it gives an empty text and not "Erro desconhecido.", which
    // is kept for codes that are present but not in kRejeicoes.
    if (lCodigo == 0)
        return QString();
    const QString lTexto = TextoDoMembro(kRejeicoes, lCodigo);
    return lTexto.isEmpty() ? QStringLiteral("Erro desconhecido.") : lTexto;
}
