/*
 * Writes and reads the CNAB 400 files of bank 083 and refuses the rest. For a remittance, Layout
 * lays the bank's own detail record and three header replacements over the generic 400 layout; a
 * detail field is fixed text, filler, or a source that reads the title, its payer or the assignor.
 * For a return, Retorno supplies the field table that fills the title from a line, and
 * LerDetalheChina400 completes what the line does not carry. Both tables are built once, on first
 * use, and shared by later calls. Asking for CNAB 240, a barcode, a typeable line or a nosso
 * número ends in an exception.
 */
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_BancoChina.h"

#include "boleto/cnab/AuxiliaresCnab.h"

#include <vector>

#include "DateUtils.h"
#include "Exception.h"
#include "uT_TipoComumException.h"
#include "boleto/cnab/TTabelaCodigosCnab.h"
#include "boleto/cnab/TTextoCnab.h"
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"

using namespace Cnab;

namespace {

using namespace PreenchimentoCnab;

// Codes are text because digits and letters are mixed ("03", "AA", "G1"). TCodigoTexto also has
// room for a member; no rejection has one, so the middle value is 0 throughout and only code and
// text matter to GetDescricaoMotivoRejeicao. A new code needs one more entry here and nothing
// else.
constexpr TCodigoTexto<int> kRejeicoes[] = {
    {"03", 0, "CEP inválido - Cobrador não Localizado"},
    {"04", 0, "Sigla de Estado inválida"},
    {"05", 0, "Data de Vencimento inválida oou fora do prazo mínimo"},
    {"06", 0, "Código do Banco Inválido"},
    {"08", 0, "Nome do Sacado não informado"},
    {"10", 0, "Logradouro não informado"},
    {"14", 0, "Registro em Duplicidade"},
    {"19", 0, "Data de desconto inválida ou maior que a data de vencimento"},
    {"20", 0, "Valor do IOF não numérico"},
    {"21", 0, "Movimento para título não cadastrado no sistema"},
    {"22", 0, "Valor de desconto + abatimento maior que o valor do título"},
    {"25", 0, "CNPJ ou CPF do Sacado inválido (aceito com restrições)"},
    {"26", 0, "Espécie de documento inválida"},
    {"27", 0, "Data de Emissão do título inválida"},
    {"28", 0, "Seu Número não informado"},
    {"29", 0, "CEP é igual a espaço ou zeros; ou não numérico"},
    {"30", 0, "Valor do Título não numérico ou inválido"},
    {"36", 0, "Valor de permanência(Mora) não numérico"},
    {"37", 0, "Valor de permanência inconsistente, pois, dentro de um mês será maior que o valor do título"},
    {"38", 0, "Valor de desconto/abatimento não numérico ou inválido"},
    {"39", 0, "Valor de abatimento não numérico"},
    {"42", 0, "Título já existente em nossos registros. Nosso número não aceito"},
    {"43", 0, "Título enviado em duplicidade nesse movimento"},
    {"44", 0, "Título zerado ou em branco, ou não numérico na remessa"},
    {"46", 0, "Título enviado fora da caixa de Nosso Número, estipulada para o cliente"},
    {"51", 0, "Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {"52", 0, "Sacador/Avalista não informado"},
    {"53", 0, "Prazo de vencimentodo título excede ao da contratação"},
    {"54", 0, "Banco informado não é nosso correspondente 140-142"},
    {"55", 0, "Banco correspondente informado não cobra este CEP ou não possui faixas de CEP cadastradas"},
    {"56", 0, "Nosso Número no correspondente não foi informado"},
    {"57", 0, "Remessa contendo duas instruções incompatíveis - não protestar e dias de protesto ou prazo para protesto inválido"},
    {"58", 0, "Entradas Rejeitadas - Reprovado no Represamento de Análise"},
    {"60", 0, "CNPJ/CPF do sacado inválido - Título recusado"},
    {"87", 0, "Excede Prazo máximo entre emissão e vencimento"},
    {"AA", 0, "Serviço de cobrança inválido"},
    {"AB", 0, "Serviço de \"0\" ou \"5\" e banco cobrador <> zeros"},
    {"AE", 0, "Título não possui abatimento"},
    {"AI", 0, "Nossa Carteira inválida"},
    {"AJ", 0, "Modalidade com bancos correspondentes inválida"},
    {"AL", 0, "Sacado impedido de entrar nesta cobrança"},
    {"AU", 0, "Data da ocorrência inválida"},
    {"AV", 0, "Valor da tarifa de cobrança inválida"},
    {"AX", 0, "Título em pagamento parcial"},
    {"BC", 0, "Análise gerencial-Sacado inválido para operação Crédito"},
    {"BD", 0, "Análise gerencial-Sacado inadimplente"},
    {"BE", 0, "Análise gerencial-Sacado difere do exigido"},
    {"BF", 0, "Análise gerencial-Vencto excede vencto da operação de Crédito"},
    {"BG", 0, "Análise gerencial-Sacado com baixa liquidez"},
    {"BH", 0, "Análise gerencial-Sacado excede concentração"},
    {"CC", 0, "Valor de IOF incompatível com a espécie documento"},
    {"CD", 0, "Efetivação de protesto sem agenda válida"},
    {"CE", 0, "Título não aceito - pessoa física"},
    {"CF", 0, "Excede prazo máximo da entrada ao vencimento"},
    {"CG", 0, "Título não aceito - por análise gerencial"},
    {"CH", 0, "Título em espera - em análise pelo banco"},
    {"CJ", 0, "Análise Gerencial-Vencto do título abaixo przcurto"},
    {"CK", 0, "Análise Gerencial-Vencto do título abaixo przlongo"},
    {"CS", 0, "Título rejeitado pela checagem de duplicatas"},
    {"DA", 0, "Análise Gerencial - Entrada de título Descontado com limite cancelado"},
    {"DB", 0, "Análise Gerencial - Entrada de título Descontado com limite vencido"},
    {"DC", 0, "Análise Gerencial -  Cedente com limite cancelado"},
    {"DD", 0, "Análise Gerencial - cedente é sacado e teve seu limite cancelado"},
    {"DE", 0, "Análise Gerencial - apontamento no Serasa"},
    {"DG", 0, "Endereço sacador/avalista não informado"},
    {"DH", 0, "CEP do sacador/avalista não informado"},
    {"DI", 0, "Cidade do sacador/avalista não informado"},
    {"DJ", 0, "Estado do sacador/avalista inválido ou não informado"},
    {"DM", 0, "Cliente sem código de Flash cadastrado no cobrador"},
    {"DN", 0, "Título Descontado com Prazo ZERO - Recusado"},
    {"DP", 0, "Data de Referência menor que a data de Emissão do Título"},
    {"DT", 0, "Nosso Número do Correspondente não deve ser informado"},
    {"EB", 0, "HSBC não aceita endereço de sacado com mais de 38 caracteres"},
    {"G1", 0, "Endereço do sacador incompleto (Lei 12.039)"},
    {"G2", 0, "Sacador impedido de movimentar"},
    {"G3", 0, "Concentração de CEP não permitida"},
    {"G4", 0, "Valor do título não permitido"},
    {"HA", 0, "Serviço e Modalidade Incompatíveis"},
    {"HB", 0, "Inconsitências entre registro Título e Sacador"},
    {"HC", 0, "Ocorrência não disponível"},
    {"HD", 0, "Título com Aceite"},
};

// Especie goes through this table backwards, from member to code. Each member appears once, so
// that lookup has a single answer; a second code for the same member would make it ambiguous.
constexpr TCodigoTexto<TCtaCorrenteEspecieTitulo> kEspecies[] = {
    {"01", TEspT_DM_DuplicatMercant}, {"02", TEspT_NP_NotaPromissoria}, {"03", TEspT_CH_Cheque},
    {"04", TEspT_LC_LetraCambio},     {"05", TEspT_RC_Recibo},          {"08", TEspT_AP_ApoliceSeguro},
    {"12", TEspT_DSD_DuplicatServico}, {"99", TEspT_Outros},
};

// Gives two characters, the width of detail fields 2-3 and 219-220. Any kind other than the two
// listed becomes "00". The return reader recognises "01" and "02" alone, so a "00" that comes back
// leaves the title's kind as it was.
QString Inscricao(TCobBanc_TipoInscricao ATipo)
{
    switch (ATipo) {
    case CobBancTi_PessoaFisica: return QStringLiteral("01");
    case CobBancTi_PessoaJuridica: return QStringLiteral("02");
    default: return QStringLiteral("00");
    }
}

QString Especie(TCtaCorrenteEspecieTitulo AEspecie)
{
    // An empty answer means kEspecies has no such member. It is turned into "00" so that field
    // 148-149 still carries a code: a cheque gives "03", an unlisted kind "00".
    const QString lCodigo = CodigoDoMembro(kEspecies, AEspecie);
    return lCodigo.isEmpty() ? QStringLiteral("00") : lCodigo;
}

QString DiasProtesto(const TOtr_CobBanc_TiTulo &t)
{
    // A protest date on or before the due date counts as no protest period. This has to be tested
    // before the subtraction, so that only a later date reaches the day count.
    if (t.fDataProtesto <= t.fDataVencimento)
        return QStringLiteral("00");
    // Whole days and no padding: due on the 10th with protest on the 15th gives "5", and filling
    // the two positions is left to field 392-393.
    return QString::number(DaysBetween(t.fDataProtesto, t.fDataVencimento));
}

// The [[noreturn]] mark lets the functions that must return a QString consist of this call alone,
// with no return statement after it.
[[noreturn]] void SemNumeros()
{
    // The bank numbers its boletos itself: nothing here may compute them.
    throw Exception(QStringLiteral("Abstract Error"));
}

using TContextoFontes = TContextoProprio;

// Each source ties a name used in the detail table to an expression evaluated for the title being
// written, with a label for it. Two of them do more than read a field. The carteira is cut to its
// last character, because field 108 is one position wide: "06" gives "6", and an empty carteira
// also gives "6". The payer's address joins street, number and complement with single spaces, so
// an empty part still leaves its space inside field 275-314.
DEFINIR_FONTE(kInscricaoCedente, "Cedente.TipoInscricao", Inscricao(c.Cedente().fTipoInscricao))
DEFINIR_FONTE(kDocumentoCedente, "Cedente.NumeroCPFCGC", c.Cedente().fNumeroCPFCGC)
DEFINIR_FONTE(kCodigoCedente, "Cedente.CodigoCedente", c.Cedente().fCodigoCedente)
DEFINIR_FONTE(kParticipante, "NumeroParticipante", c.T().fNumeroParticipante)
DEFINIR_FONTE(kCarteira, "Carteira", c.T().fCarteira.isEmpty() ? QStringLiteral("6") : c.T().fCarteira.right(1))
DEFINIR_FONTE(kNumeroDocumento, "NumeroDocumento", c.T().fNumeroDocumento)
DEFINIR_FONTE(kVencimento, "DataVencimento", TValorCnab::Data(c.T().fDataVencimento))
DEFINIR_FONTE(kValorDocumento, "ValorDocumento", c.T().fValorDocumento)
DEFINIR_FONTE(kEspecie, "EspecieDocumento", Especie(c.T().fEspecieDocumento))
DEFINIR_FONTE(kDataDocumento, "DataDocumento", TValorCnab::Data(c.T().fDataDocumento))
DEFINIR_FONTE(kValorJuros, "ValorMoraJuros", c.T().fValorMoraJuros)
DEFINIR_FONTE(kInscricaoSacado, "Sacado.TipoInscricao", Inscricao(c.Sacado().fTipoInscricao))
DEFINIR_FONTE(kDocumentoSacado, "Sacado.NumeroCPFCGC", c.Sacado().fNumeroCPFCGC)
DEFINIR_FONTE(kNomeSacado, "Sacado.Nome", c.Sacado().fNome)
DEFINIR_FONTE(kEnderecoSacado, "Sacado.Endereco",
      c.Sacado().fEndereco.fRua + u' ' + c.Sacado().fEndereco.fNumero + u' ' + c.Sacado().fEndereco.fComplemento)
DEFINIR_FONTE(kBairroSacado, "Sacado.Bairro", c.Sacado().fEndereco.fBairro)
DEFINIR_FONTE(kCEPSacado, "Sacado.CEP", c.Sacado().fEndereco.fCEP)
DEFINIR_FONTE(kCidadeSacado, "Sacado.Cidade", c.Sacado().fEndereco.fCidade)
DEFINIR_FONTE(kEstadoSacado, "Sacado.Estado", c.Sacado().fEndereco.fEstado)
DEFINIR_FONTE(kDiasProtesto, "DataProtesto - DataVencimento", DiasProtesto(c.T()))

// clang-format off
constexpr TCampoProprio kH77[]  = {{77, 79, Fixo, "083"}};
// Two blocks rather than one, since every entry of kTrocas400 names a single start position. With
// 109-110 here and 111-117 in the next, the blanks run without a gap.
constexpr TCampoProprio kH109[] = {{109, 110, Brancos}};
constexpr TCampoProprio kH111[] = {{111, 117, Brancos}};
using enum TTipoRegistroCnab;
// Each entry gives the record type, the start position and the fields to put there; the position
// must equal the start of the first field in the block. Only the file header is changed this way.
// The detail record comes from Detalhe() instead.
constexpr TTrocaProprio kTrocas400[] = {
    {HeaderArquivo, 77, kH77}, {HeaderArquivo, 109, kH109}, {HeaderArquivo, 111, kH111},
};

// The bank's detail. Positions 1, 109-110 (the movement code) and 395-400 are the generic
// detail's own fields, taken from it when the layout is built.
constexpr TCampoProprio kDetalhe[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, R,       kInscricaoCedente},
    {  4,  17, R,       kDocumentoCedente},
    { 18,  37, R,       kCodigoCedente},
    { 38,  62, L,       kParticipante},
    { 63,  70, Brancos},
    { 71,  83, Brancos},
    { 84,  86, Brancos},
    { 87, 107, Brancos},
    {108, 108, R,       kCarteira},
    {109, 110, Brancos},
    {111, 120, L,       kNumeroDocumento},
    {121, 126, D6,      kVencimento},
    {127, 139, Valor(2), kValorDocumento},
    {140, 142, Fixo,    "000"},
    {143, 147, Fixo,    "00000"},
    {148, 149, R,       kEspecie},
    {150, 150, Fixo,    "N"},
    {151, 156, D6,      kDataDocumento},
    {157, 158, Fixo,    "00"},
    {159, 160, Fixo,    "00"},
    {161, 173, Valor(2), kValorJuros},
    {174, 179, Fixo,    "000000"},
    {180, 192, Zeros},
    {193, 205, Zeros},
    {206, 218, Zeros},
    {219, 220, R,       kInscricaoSacado},
    {221, 234, R,       kDocumentoSacado},
    {235, 264, L,       kNomeSacado},
    {265, 269, Brancos},
    {270, 274, Brancos},
    {275, 314, L,       kEnderecoSacado},
    {315, 326, L,       kBairroSacado},
    {327, 334, L,       kCEPSacado},
    {335, 349, L,       kCidadeSacado},
    {350, 351, L,       kEstadoSacado},
    {352, 381, Brancos},
    {382, 391, Brancos},
    {392, 393, R,       kDiasProtesto},
    {394, 394, Fixo,    "0"},
    {395, 400, Brancos},
};
// clang-format on

// The detail with the generic writer's record type, movement code and sequence fields.
const std::vector<TCampoProprio> &Detalhe()
{
    // Initialised on the first call and kept until the program ends. C++ runs such an
    // initialisation once even when first calls coincide, and the reference returned stays valid
    // for the layout built from it.
    static const std::vector<TCampoProprio> lCampos = [] {
        // kDetalhe is constexpr and cannot be altered, so the swaps are made in a copy. Its fields
        // cover positions 1 to 400 in order, without gap or overlap, and an edit to the table must
        // keep it that way.
        std::vector<TCampoProprio> r(std::begin(kDetalhe), std::end(kDetalhe));
        // For the generic fields starting at 1, 109 and 395, the bank's entry with the same start
        // and end is overwritten whole. The blanks at 109-110, for instance, become the generic
        // movement code. The end is compared too: a generic field of another length would overlap
        // its neighbours, so it is passed over and the bank's entry stays.
        for (const TCampoProprio &g : LayoutProprio400().Registro(TTipoRegistroCnab::Detalhe1).Campos)
            if (g.De == 1 || g.De == 109 || g.De == 395)
                for (TCampoProprio &c : r)
                    if (c.De == g.De && c.Ate == g.Ate)
                        c = g;
        return r;
    }();
    return lCampos;
}

// Raises a validation exception, where SemNumeros raises a plain Exception, so a caller that
// handles errors by type sees the two refusals differently.
[[noreturn]] void RecursoIncompativel()
{
    throw TExceptionValidacao(QStringLiteral("Recurso nao compativel!"));
}

}  // namespace

TOtr_CobBanc_IntArq_BancoChina::TOtr_CobBanc_IntArq_BancoChina()
{
    FNomeBanco = QStringLiteral("Banco da China");
    // The same code is written as fixed text in the header field kH77, positions 77-79; the two
    // have to stay equal.
    FCodigoBanco = QStringLiteral("083");
}

// This and the next four overrides refuse in the same way. The title parameter has no name because
// it is not looked at, so even a completely filled title raises the exception.
QString TOtr_CobBanc_IntArq_BancoChina::GetCodigoBarra(const TOtr_CobBanc_TiTulo &) { SemNumeros(); }
QString TOtr_CobBanc_IntArq_BancoChina::GetRepresentacaoNumerica(const TOtr_CobBanc_TiTulo &) { SemNumeros(); }
QString TOtr_CobBanc_IntArq_BancoChina::GetNossoNumeroFormatado(const TOtr_CobBanc_TiTulo &) { SemNumeros(); }
QString TOtr_CobBanc_IntArq_BancoChina::CalcularDigitoNossoNumero(const TOtr_CobBanc_TiTulo &) { SemNumeros(); }
QString TOtr_CobBanc_IntArq_BancoChina::CalcularNossoNumeroCompleto(const TOtr_CobBanc_TiTulo &) { SemNumeros(); }

QString TOtr_CobBanc_IntArq_BancoChina::GetLocalPagamentoPadrao()
{
    // One string with two lines separated by CR LF: the first applies up to the due date, the
    // second after it.
    return QStringLiteral("ATE O VENCIMENTO PAGUE PREFERENCIALMENTE NO BANCO DA CHINA\r\nAPOS O VENCIMENTO PAGUE SOMENTE NO BANCO DA CHINA");
}

std::span<const TTrocaProprio> TOtr_CobBanc_IntArq_BancoChina::AdicionarCampo(TCobBanc_LayoutArquivo ALayout) const
{
    // The span points at a table with static storage, so it remains valid after the return. Any
    // layout other than CNAB 400 gets an empty span, meaning no replacements.
    if (ALayout == CobBancLA_CNAB400)
        return kTrocas400;
    return {};
}

// The argument has no name because it makes no difference: whatever layout is asked for, the
// answer is the CNAB 400 one.
const TLayoutProprio &TOtr_CobBanc_IntArq_BancoChina::Layout(TCobBanc_LayoutArquivo) const
{
    static const TLayoutProprio lLayout = [] {
        // One detail record of 400 positions, its fields taken from Detalhe() and its sequence
        // rule set to LinhaMaisUm.
        const TRegistroProprio lDetalhe[] = {
            {TTipoRegistroCnab::Detalhe1, 400, Detalhe(), nullptr, TSequenciaCnab::LinhaMaisUm},
        };
        // Starts from the generic 400 layout and applies the same kTrocas400 that AdicionarCampo
        // hands out, so the header is described identically by both. A header change belongs in
        // that table, not here.
        return TLayoutProprio("Banco da China CNAB 400", LayoutProprio400(), kTrocas400, lDetalhe);
    }();
    return lLayout;
}

// Both CNAB 240 entry points throw before touching the control object or the lines, so a caller's
// list is left as it was.
bool TOtr_CobBanc_IntArq_BancoChina::GerarRemessa240(TOtr_CobBanc_Controle &, QStringList &) { RecursoIncompativel(); }
bool TOtr_CobBanc_IntArq_BancoChina::LerRetorno240(TOtr_CobBanc_Controle &, const QStringList &) { RecursoIncompativel(); }

namespace {

using namespace RetornoProprio;

// Completes a title from values the field table has already put in it, so it depends on fSeuNumero
// and fDataOcorrencia being read first. The line itself is not needed, hence the unnamed second
// parameter.
void LerDetalheChina400(C &c, const QString &)
{
    TOtr_CobBanc_TiTulo &t = *c.Titulo;
    // The own number is read trimmed from positions 38-62, so 25 blanks arrive here as an empty
    // text and set the flag.
    t.fRetornoNossoNumero = t.fSeuNumero.isEmpty();
    // The field table has no credit date, so the occurrence date read from 111-116 stands for it.
    t.fDataCredito = t.fDataOcorrencia;
    // The bank's detail carries no rejection motive, other credits or collection costs.
    t.fMotivoRejeicaoComando.clear();
    // Looked up after the motive is cleared, so that code and description agree and neither keeps
    // a value the title held before. The two amounts below are reset for the same reason.
    t.fDescricaoMotivoRejeicaoComando = TOtr_CobBanc_IntArq_BancoChina::GetDescricaoMotivoRejeicao(t.fMotivoRejeicaoComando);
    t.fValorOutrosCreditos = Currency();
    t.fValorDespesaCobranca = Currency();
}

}  // namespace

// Serves any layout with the same CNAB 400 reader. The first list belongs to the file header, the
// second to the detail; positions count from 1 and include both ends, so a line beginning "102"
// has "02" at 2-3 and marks the assignor as a company. The file number has five positions, at most
// 99999, so the cast to qint32 cannot overflow. Entries need not follow position order: 117-126
// stands before 111-116.
const TRetornoProprio *TOtr_CobBanc_IntArq_BancoChina::Retorno(TCobBanc_LayoutArquivo) const
{
    // clang-format off
    static const TRetornoBanco400 lRetorno("Banco da China retorno CNAB 400", {
        {101, 105, Leitura::InteiroAparadoEstrito, "NumeroArquivo", [](C &c, Lido &l) { c.Controle.fNumeroArquivo = qint32(l.Inteiro); }},
    }, {
        // Another kind keeps the one before.
        {  2,   3, Leitura::ComoLido,          "Cedente.TipoInscricao", [](C &c, Lido &l) {
            if (l.Texto == u"01") c.Titulo->fCedente.fTipoInscricao = CobBancTi_PessoaFisica;
            else if (l.Texto == u"02") c.Titulo->fCedente.fTipoInscricao = CobBancTi_PessoaJuridica; }},
        {  4,  17, Leitura::ComoLido,          "Cedente.NumeroCPFCGC", [](C &c, Lido &l) { c.Titulo->fCedente.fNumeroCPFCGC = l.Texto.toString(); }},
        { 38,  62, Leitura::Aparado,           "SeuNumero",       [](C &c, Lido &l) { c.Titulo->fSeuNumero = l.Texto.toString(); }},
        {117, 126, Leitura::Aparado,           "NumeroDocumento", [](C &c, Lido &l) { c.Titulo->fNumeroDocumento = l.Texto.toString(); }},
        {111, 116, Leitura::DataDDMMYYEstrita, "DataOcorrencia",  [](C &c, Lido &l) { c.Titulo->fDataOcorrencia = l.Data; }},
        { 63,  70, Leitura::ComoLido,          "NossoNumero",     [](C &c, Lido &l) { c.Titulo->fNossoNumero = l.Texto.toString(); }},
        {169, 172, Leitura::ComoLido,          "CodigoAgencia",   [](C &c, Lido &l) {
            // Agency and account digit are neighbours in the line, 169-172 and 173, and are kept
            // exactly as read, with leading zeros.
            c.Titulo->fCedente.fContaBancaria.fCodigoAgencia = l.Texto.toString(); }},
        {173, 173, Leitura::ComoLido,          "DigitoConta",     [](C &c, Lido &l) {
            c.Titulo->fCedente.fContaBancaria.fDigitoConta = l.Texto.toString(); }},
        {109, 110, Leitura::ComoLido,          "OcorrenciaOriginal", [](C &c, Lido &l) {
            // The code is stored first because the description on the next line is looked up from
            // the stored value.
            c.Titulo->fOcorrenciaOriginal = l.Texto.toString();
            c.Titulo->fDescricaoOcorrenciaOriginal = c.Interface.GetDescricaoOcorrencia(c.Titulo->fOcorrenciaOriginal); }},
        {107, 108, Leitura::ComoLido,          "Carteira",        [](C &c, Lido &l) { c.Titulo->fCarteira = l.Texto.toString(); }},
        {347, 375, Leitura::ComoLido,          "Sacado.Nome",     [](C &c, Lido &l) { c.Titulo->fSacado.fNome = l.Texto.toString(); }},
    }, &LerDetalheChina400, true);
    // clang-format on
    return &lRetorno.Retorno();
}

QString TOtr_CobBanc_IntArq_BancoChina::GetDescricaoMotivoRejeicao(const QString &ACodigo)
{
    // Built at compile time over kRejeicoes, so calls share one table and need no set-up.
    static constexpr TTabelaCodigosCnab<int> kTabela{kRejeicoes};
    return kTabela.Texto(ACodigo);
}
