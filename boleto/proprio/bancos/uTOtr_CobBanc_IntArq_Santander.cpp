/*
 * Gives the CNAB 240 engine what Santander does differently: the remittance fields that replace
 * the common ones, the extra PIX segment Y-03, the nosso número with its digit, the barcode and
 * line, and the tables for reading a return. Writing goes through Layout, which joins the common
 * 240 layout to the tables here; their fields draw values from the title context through the named
 * sources. Reading goes through LerRetorno240, which looks at the file header to choose between
 * two sets of column positions and then fills the titles from the chosen table. Layouts and return
 * tables are built once and shared by all objects. The 400-byte format is refused with an
 * exception in both directions.
 */
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Santander.h"

#include "boleto/cnab/AuxiliaresCnab.h"

#include "Exception.h"
#include "uT_TipoComumException.h"
#include "boleto/cnab/TTextoCnab.h"
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"

using namespace Cnab;

namespace {

using namespace PreenchimentoCnab;

// The 12 digits the bank numbers titles with.
QString NossoNumero12(const TOtr_CobBanc_TiTulo &t) { return Z(t.fNossoNumero, 12); }

// The movement codes of the instruction kinds.
constexpr TCodigoTexto<TCobBanc_TipoOcorrencia> kMovimentoSantander[] = {
    {"01", kCobBancOcorrenciaRegistro}, {"02", 2}, {"04", 3}, {"05", 4}, {"06", 5}, {"09", 6}, {"18", 7}, {"10", 10}, {"11", 11}, {"31", 12}, {"98", 13},
};
// Segments P, Q, R and Y-03 take columns 16-17 from this one function through kMovimento, so the
// segments of one title agree on the movement.
QString MovimentoSantander(const TContextoProprio &c) { return MovimentoRemessa(kMovimentoSantander, c.T(), c.NossoNumeroCompleto); }

// Has no fallback code: a kind of document outside this list raises TExceptionValidacao when
// columns 107-108 of segment P are filled, so a new kind needs its case here before titles of that
// kind can be sent.
QString EspecieSantander(TCtaCorrenteEspecieTitulo AEspecie)
{
    switch (AEspecie) {
    case TEspT_CH_Cheque: return QStringLiteral("97");
    case TEspT_DM_DuplicatMercant: return QStringLiteral("02");
    case TEspT_DSD_DuplicatServico: return QStringLiteral("04");
    case TEspT_NP_NotaPromissoria: return QStringLiteral("12");
    case TEspT_NPR_NotaPromissoriaRural: return QStringLiteral("13");
    case TEspT_RC_Recibo: return QStringLiteral("17");
    case TEspT_AP_ApoliceSeguro: return QStringLiteral("20");
    default: throw TExceptionValidacao(QStringLiteral("Especie de documento não encontrada para esse banco!"));
    }
}

// Unlike the kind of document, a kind of collection not listed here is not refused: it goes out as
// "1".
QString TipoCobrancaSantander(TCobBanc_TipoCobranca ATipo)
{
    switch (ATipo) {
    case CobBancTipoCob_Caucionada: return QStringLiteral("3");
    case CobBancTipoCob_Descontada: return QStringLiteral("4");
    case CobBancTipoCob_SimplesRapComReg: return QStringLiteral("5");
    case CobBancTipoCob_CaucionadaRapComReg: return QStringLiteral("6");
    default: return QStringLiteral("1");
    }
}

// The switch has no default, which lets a compiler warn when a new key type gets no case. The
// return after it catches a value outside the enumeration and gives "1", the same as a CPF key.
QString TipoChavePix(TCobBanc_ChavePix ATipo)
{
    switch (ATipo) {
    case TCobBancChvPx_CPF: return QStringLiteral("1");
    case TCobBancChvPx_CNPJ: return QStringLiteral("2");
    case TCobBancChvPx_Celular: return QStringLiteral("3");
    case TCobBancChvPx_Email: return QStringLiteral("4");
    case TCobBancChvPx_ChaveAleatoria: return QStringLiteral("5");
    }
    return QStringLiteral("1");
}

// The way back is InscricaoDe: "1" and "2" return to the same two types there, and the "3" written
// here for the rest is read as CobBancTi_Outro.
QString InscricaoCedente(TCobBanc_TipoInscricao ATipo)
{
    switch (ATipo) {
    case CobBancTi_PessoaFisica: return QStringLiteral("1");
    case CobBancTi_PessoaJuridica: return QStringLiteral("2");
    default: return QStringLiteral("3");
    }
}

// A PIX key is at most 77 characters: a longer one is no key and must not be cut into one.
QString ChavePix(const TContextoProprio &c)
{
    const QString &lChave = c.T().ChavePix();
    // 77 is the width of columns 82 to 158 in segment Y-03 (158 - 82 + 1). A key of exactly 77
    // characters passes, one of 78 raises with the origin and the key in the message.
    if (lChave.size() > 77)
        throw Exception(QStringLiteral("%1: a chave PIX \"%2\" tem mais de 77 caracteres").arg(c.Origem(), lChave));
    return lChave;
}

using TContextoFontes = TContextoProprio;

// Each source gives a name to an expression over the context c, and the field tables below refer
// to it by that name. One source may serve several records: kTransmissao fills both the file
// header and the lote header, and kConta and kDigitoConta are each written twice in segment P.
DEFINIR_FONTE(kCodigoBanco, "GetCodigoBanco", c.Interface.GetCodigoBanco())
DEFINIR_FONTE(kInscricao, "Cedente.TipoInscricao", InscricaoCedente(c.Cedente().fTipoInscricao))
DEFINIR_FONTE(kDocumento, "Cedente.NumeroCPFCGC", c.Cedente().fNumeroCPFCGC)
// The transmission code of the first title names the beneficiary for the whole file.
DEFINIR_FONTE(kTransmissao, "CodigoTransmicao", c.T().CodigoTransmicao())
DEFINIR_FONTE(kMovimento, "TipoOcorrencia", MovimentoSantander(c))
DEFINIR_FONTE(kAgencia, "CodigoAgencia", c.Conta().fCodigoAgencia)
DEFINIR_FONTE(kDigitoAgencia, "DigitoAgencia", c.Conta().fDigitoAgencia)
DEFINIR_FONTE(kConta, "NumeroConta", c.Conta().fNumeroConta)
DEFINIR_FONTE(kDigitoConta, "DigitoConta", c.Conta().fDigitoConta)
DEFINIR_FONTE(kNossoNumero, "NossoNumeroCompleto", c.NossoNumeroCompleto)
DEFINIR_FONTE(kTipoCobranca, "TipoCobranca", TipoCobrancaSantander(c.T().fTipoCobranca))
DEFINIR_FONTE(kFormaCadastramento, "FormaCadastramento", c.T().FormaCadastramento())
DEFINIR_FONTE(kNumeroDocumento, "NumeroDocumento", c.T().fNumeroDocumento)
DEFINIR_FONTE(kEspecie, "EspecieDocumento", EspecieSantander(c.T().fEspecieDocumento))
DEFINIR_FONTE(kCodigoBaixa, "DiasParaBaixa", c.T().fDiasParaBaixa.isEmpty() ? QStringLiteral("2") : QStringLiteral("1"))
DEFINIR_FONTE(kDiasBaixa, "DiasParaBaixa", c.T().fDiasParaBaixa)
DEFINIR_FONTE(kNomeSacado, "Sacado.Nome", c.Sacado().fNome)
DEFINIR_FONTE(kSequencia, "Sequencia", c.Sequencia)
DEFINIR_FONTE(kTipoChave, "TipoChavePix", TipoChavePix(c.T().TipoChavePix()))
DEFINIR_FONTE(kChavePix, "ChavePix", ChavePix(c))

// clang-format off
constexpr TCampoProprio kA9[]   = {{9, 16, Brancos}, {17, 17, Alfa, kInscricao, G}, {18, 32, R, kDocumento}};
// The transmission code takes 15 columns, 33 to 47, and the five blanks carry the table to column
// 52, just before kA53 begins. The lote header repeats the code in kL54, columns 54 to 68.
constexpr TCampoProprio kA33[]  = {{33, 47, R, kTransmissao}, {48, 52, Brancos}};
constexpr TCampoProprio kA53[]  = {{53, 72, Brancos}};
constexpr TCampoProprio kA103[] = {{103, 132, Fixo, "BANCO SANTANDER               "}};
constexpr TCampoProprio kA152[] = {{152, 157, Brancos}};
constexpr TCampoProprio kA164[] = {{164, 166, Fixo, "040"}};
constexpr TCampoProprio kA167[] = {{167, 240, Brancos}};
constexpr TCampoProprio kL12[]  = {{12, 13, Brancos}};
constexpr TCampoProprio kL14[]  = {{14, 16, Fixo, "030"}};
constexpr TCampoProprio kL34[]  = {{34, 53, Brancos}};
constexpr TCampoProprio kL54[]  = {{54, 68, R, kTransmissao}, {69, 73, Brancos}};
constexpr TCampoProprio kL200[] = {{200, 207, Brancos}};
constexpr TCampoProprio kMov16[] = {{16, 17, Alfa, kMovimento, G}};
// Forty columns without a gap, 18 to 57: agency 4 + 1, account 9 + 1, the same account again 9 +
// 1, two blanks, and 13 for the nosso número with its digit. A change of one width has to be made
// up in another, or the fields after it move.
constexpr TCampoProprio kP18[]  = {
    {18, 21, R, kAgencia},
    {22, 22, R, kDigitoAgencia},
    {23, 31, R, kConta},
    {32, 32, R, kDigitoConta},
    {33, 41, R, kConta},
    {42, 42, R, kDigitoConta},
    {43, 44, Brancos},
    {45, 57, R, kNossoNumero},
};
constexpr TCampoProprio kP58[]  = {{58, 58, Alfa, kTipoCobranca, G}};
constexpr TCampoProprio kP59[]  = {{59, 59, R, kFormaCadastramento}};
constexpr TCampoProprio kP61[]  = {{61, 62, Brancos}};
constexpr TCampoProprio kP63[]  = {{63, 77, R, kNumeroDocumento}};
constexpr TCampoProprio kP106[] = {{106, 106, Brancos}};
constexpr TCampoProprio kP107[] = {{107, 108, Alfa, kEspecie, G}};
// "2" when the title has no days for the write-off, "1" when it has. The test is for empty text,
// so a title holding "0" still gives "1" and sends its zero days in kP225.
constexpr TCampoProprio kP224[] = {{224, 224, Alfa, kCodigoBaixa, G}};
// Three columns in all: a fixed zero in 225 and the days in 226-227, which leaves room for two
// digits.
constexpr TCampoProprio kP225[] = {{225, 225, Fixo, "0"}, {226, 227, R, kDiasBaixa}};
constexpr TCampoProprio kP228[] = {{228, 229, Fixo, "00"}};
constexpr TCampoProprio kP230[] = {{230, 239, Brancos}};
// The payer's name has 30 columns here, 34 to 63, and 64 to 73 stay blank. The return reads 40
// columns for the same name, so the two widths are not interchangeable.
constexpr TCampoProprio kQ34[]  = {{34, 63, L, kNomeSacado}, {64, 73, Brancos}};
constexpr TCampoProprio kQ213[] = {{213, 215, Fixo, "000"}, {216, 218, Fixo, "000"}, {219, 221, Fixo, "000"}, {222, 232, Brancos}};
constexpr TCampoProprio kTL24[] = {{24, 240, Brancos}};

// A whole record, not a replacement: its fields must cover columns 1 to 240 with no gap or
// overlap. Columns 82-158 carry the PIX key on the way out; a FEBRABAN return has the QR code's
// URL in those columns and the TxId in 159-193, which are blank here.
constexpr TCampoProprio kSegmentoY03[] = {
    {  1,   3, R,       kCodigoBanco},
    {  4,   7, Fixo,    "0001"},
    {  8,   8, Fixo,    "3"},
    {  9,  13, R,       kSequencia},
    { 14,  14, Fixo,    "Y"},
    { 15,  15, Brancos},
    { 16,  17, Alfa,    kMovimento, G},
    { 18,  19, Fixo,    "03"},
    { 20,  80, Brancos},
    { 81,  81, Alfa,    kTipoChave, G},
    // The key as held: e-mail and random keys are case-sensitive.
    { 82, 158, Alfa,    kChavePix},
    {159, 193, Brancos},
    {194, 240, Brancos},
};
constexpr TRegistroProprio kRegistros[] = {
    {TTipoRegistroCnab::SegmentoY, 240, kSegmentoY03, nullptr, TSequenciaCnab::ContadorLote},
};

using enum TTipoRegistroCnab;
// Each row names a record, a column and the fields to put there. The column repeats the first
// column of the field table (16 for kMov16, 18 for kP18), so when a table's start moves, both
// numbers must change together.
constexpr TTrocaProprio kTrocas240[] = {
    {HeaderArquivo, 9, kA9}, {HeaderArquivo, 33, kA33}, {HeaderArquivo, 53, kA53}, {HeaderArquivo, 103, kA103},
    {HeaderArquivo, 152, kA152}, {HeaderArquivo, 164, kA164}, {HeaderArquivo, 167, kA167},
    {HeaderLote, 12, kL12}, {HeaderLote, 14, kL14}, {HeaderLote, 34, kL34}, {HeaderLote, 54, kL54},
    {HeaderLote, 200, kL200},
    {SegmentoP, 16, kMov16}, {SegmentoP, 18, kP18}, {SegmentoP, 58, kP58}, {SegmentoP, 59, kP59},
    {SegmentoP, 61, kP61}, {SegmentoP, 63, kP63}, {SegmentoP, 106, kP106}, {SegmentoP, 107, kP107},
    {SegmentoP, 224, kP224}, {SegmentoP, 225, kP225}, {SegmentoP, 228, kP228}, {SegmentoP, 230, kP230},
    {SegmentoQ, 16, kMov16}, {SegmentoQ, 34, kQ34}, {SegmentoQ, 213, kQ213},
    {SegmentoR, 16, kMov16},
    {TrailerLote, 24, kTL24},
};
// clang-format on

struct TMotivo {
    int Codigo;
    const char *Texto;
};

// Searched from first to last by number, so the order is free but a code should appear once: the
// first match wins. The list runs from 1 to 67 and then has only 88 and 99; a code in between,
// such as 70, gives "Erro desconhecido.".
constexpr TMotivo kMotivos[] = {
    {1, "Código do banco inválido."},
    {2, "Código do registro detalhe inválido."},
    {3, "Código do segmento inválido."},
    {4, "Código do movimento não permitido para carteira."},
    {5, "Código de movimento inválido."},
    {6, "Tipo/Número de inscricao de cedente inválidos."},
    {7, "Agência/Conta/DV Inválido."},
    {8, "Nosso número inválido."},
    {9, "Nosso número duplicado."},
    {10, "Carteira inválida."},
    {11, "Forma de cadastramento do titulo inválido."},
    {12, "Tipo de documento inválido."},
    {13, "Identificação da emissao do bloqueto inválida."},
    {14, "Identificação da distribuição do bloqueto inválida."},
    {15, "Caracteristicas da cobrança incompativeis."},
    {16, "Data de vencimento inválida."},
    {17, "Data de vencimento anterior a data de emissao."},
    {18, "Vencimento fora do prazo de operacao."},
    {19, "Titulo a cargo de bancos correspondentes com vencimento inferior a XX dias."},
    {20, "Valor do titulo inválido."},
    {21, "Especie do titulo invalida."},
    {22, "Especie nao permitida para a carteira."},
    {23, "Aceita invalido."},
    {24, "Data da emissao inválida."},
    {25, "Data da emissao posterior a data."},
    {26, "Codigo de juros de mora inválido."},
    {27, "Valor/Taxa de juros de mora inválido."},
    {28, "Codigo do desconto inválido."},
    {29, "Valor do desconto maior ou igual ao valor do titulo."},
    {30, "Desconto a conceder nao confere."},
    {31, "Concessao de desconto - ja existe desconto anterior."},
    {32, "Valor do IOF invalido."},
    {33, "Valor do abatimento inválido."},
    {34, "Valor do abatimento maior ou igual ao valor do titulo."},
    {35, "Abatimento a conceder não confere."},
    {36, "Concessão de abatimento - já existe abatimento anterior."},
    {37, "Codigo para protesto inválido."},
    {38, "Prazo para protesto inválido."},
    {39, "Pedido de protesto não permitido para o titulo."},
    {40, "Titulo com ordem de protesto emitida."},
    {41, "Pedido de cancelamento/sustacao para titulos sem instrucao de protesto."},
    {42, "Codigo para baixa/devolucao inválido."},
    {43, "Prazo para baixa/devolucao invalido."},
    {44, "Código da moeda invalido."},
    {45, "Nome do sacado não informado."},
    {46, "Tipo/número de inscricao do sacado invalidos."},
    {47, "Endereco do sacado nao informado."},
    {48, "CEP Invalido."},
    {49, "CEP sem praca de cobranca / não localizado."},
    {50, "CEP Referente a um banco correspondente."},
    {51, "CEP incompativel com a unidade da federação."},
    {52, "Unidade da federacao invalida."},
    {53, "Tipo/Número de inscricao do sacador/avalista inválidos."},
    {54, "Sacador/Avalista não informado."},
    {55, "Nosso número no banco correspondente não informado."},
    {56, "Código do Banco correspondente não informado."},
    {57, "Código da multa inválido."},
    {58, "Data da multa inválida."},
    {59, "Valor/Percentual da multa inválido."},
    {60, "Movimento para titulo não cadastrado."},
    {61, "Alteração da agencia cobradora/dv invalida."},
    {62, "Tipo de impressao inválido."},
    {63, "Entrada para titulo já cadastrado."},
    {64, "Número da linha inválido."},
    {65, "Código do banco para debito inválido."},
    {66, "Agencia/conta/DV para debito inválido."},
    {67, "Dados para debito incompativel com a identificação da emissao do bloqueto."},
    {88, "Arquivo em duplicidade."},
    {99, "contrato inexistente."},
};

// The place in the array is the code: the first text is P1, the ninth is P9. Inserting a text in
// the middle renumbers those after it, and the range test in GetDescricaoMotivoRejeicao must match
// the number of entries.
constexpr const char *kMotivosPix[] = {
    "Registrado com QR Code Pix",
    "Registrado sem QR Code Pix",
    "Chave PIX Inválida",
    "Chave PIX sem cadastro na DICT",
    "Chave PIX não é compatível com o CNPJ",
    "Identificador (TXID) em duplicidade",
    "Identificador (TXID) inválido ou não encontrado",
    "Alteração não permitida – QR Code concluído, removido pelo PSP ou removido pelo usuário recebedor",
    "Cancelamento não permitido – QR Code concluído, removido pelo PSP ou removido pelo usuário recebedor",
};

// [[noreturn]] is what allows GerarRemessa400 and LerRetorno400, which are declared bool, to
// consist of this call with no return statement.
[[noreturn]] void Recusar400()
{
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Modelo de 400 Bytes não disponivel para o banco Santander!"));
}

// Gives the barcode without its check digit, 43 digits: bank 3, currency "9", due date factor 4,
// value 10, and the free field of 25. The free field is "9", the beneficiary's code in 7, the
// nosso número with its digit in 13, "0" and the carteira in 3: 1 + 7 + 13 + 1 + 3 = 25. The bank
// code is the title's, whereas the remittance records take it from the interface.
QString CodigoBarraSemDigitoSantander(TOtr_CobBanc_IntArq_Santander &AInterface, const TOtr_CobBanc_TiTulo &t)
{
    return ZD(t.CodigoBanco(), 3) + u'9' + Z(T_CBUtil::CalcularFatorVencimento(t.fDataVencimento), 4) +
           TOtr_CobBanc_InterfaceArquivoZelnar::ValorCodigoBarra(t.fValorDocumento) + u'9' +
           ZD(t.fCedente.fCodigoCedente, 7) + ZD(AInterface.CalcularNossoNumeroCompleto(t), 13) + u'0' + ZD(t.fCarteira, 3);
}

// Compares the single character as it stands, so a blank, a "0" or a "3" all give CobBancTi_Outro
// and no header is refused for it.
TCobBanc_TipoInscricao InscricaoDe(QStringView ACodigo)
{
    if (ACodigo == u"1")
        return CobBancTi_PessoaFisica;
    if (ACodigo == u"2")
        return CobBancTi_PessoaJuridica;
    return CobBancTi_Outro;
}

// What each of the two return variants takes from where.
struct TPosicoesSantander {
    // Columns count from 1. A size is kept only where the variants differ in it; the others are
    // fixed in TRetornoSantander, such as 8 for the due date and 15 for the value. The constants
    // below fill the members by position, so a member added in the middle must be added at the
    // same place in both.
    int Inscricao, Documento, DocumentoTamanho, Agencia, AgenciaTamanho, DigitoAgencia, Conta, ContaTamanho, DigitoConta,
        Codigo, CodigoTamanho;
    int NossoNumero, NossoNumeroTamanho, Vencimento, Valor, SeuNumero, TipoSacado, DocumentoSacado, NomeSacado,
        Despesa, Motivo;
    // Set for the FEBRABAN positions. It decides more than columns: whether segment Y is read, how
    // the dates of segment U are read, and whether LerSegmentoT may take a thirteenth digit.
    bool Febraban;
};

// clang-format off
constexpr TPosicoesSantander kPosicoesSantander{17, 18, 15, 33, 4, 37, 38, 9, 47, 53, 9,
                                                41, 12, 70, 78, 101, 128, 129, 144, 194, 209, false};
// The same data sits elsewhere in each variant. The agency is in 53-57 here and in 33-36 in the
// bank's own header, where 53-61 holds the beneficiary's code; read with the wrong set, one would
// be stored as the other.
constexpr TPosicoesSantander kPosicoesFebraban{18, 19, 14, 53, 5, 58, 59, 12, 71, 33, 20,
                                               38, 20, 74, 82, 106, 133, 134, 149, 199, 214, true};
// clang-format on

}  // namespace

TOtr_CobBanc_IntArq_Santander::TOtr_CobBanc_IntArq_Santander()
{
    // The three constructors set the same name and differ in the code alone: 353 here, 033 and 008
    // in the two below.
    FNomeBanco = QStringLiteral("BANCO SANTANDER");
    FCodigoBanco = QStringLiteral("353");
}

TOtr_CobBanc_IntArq_SantanderBanespa::TOtr_CobBanc_IntArq_SantanderBanespa()
{
    FNomeBanco = QStringLiteral("BANCO SANTANDER");
    FCodigoBanco = QStringLiteral("033");
}

TOtr_CobBanc_IntArq_SantanderMeridional::TOtr_CobBanc_IntArq_SantanderMeridional()
{
    FNomeBanco = QStringLiteral("BANCO SANTANDER");
    FCodigoBanco = QStringLiteral("008");
}

// Any layout other than CNAB 240 gets an empty span, meaning no replacements.
std::span<const TTrocaProprio> TOtr_CobBanc_IntArq_Santander::AdicionarCampo(TCobBanc_LayoutArquivo ALayout) const
{
    if (ALayout == CobBancLA_CNAB240)
        return kTrocas240;
    return {};
}

// The argument is ignored. The layout is built on the first call, from the AdicionarCampo of the
// object that makes it, and then kept for all objects; AdicionarCampo must therefore not depend on
// the state of one object.
const TLayoutProprio &TOtr_CobBanc_IntArq_Santander::Layout(TCobBanc_LayoutArquivo) const
{
    // One layout for the three codes: the bank code comes from the interface.
    static const TLayoutProprio lLayout("Santander CNAB 240", LayoutProprio240(), AdicionarCampo(CobBancLA_CNAB240),
                                        kRegistros);
    return lLayout;
}

// Adds segment Y-03 for titles with PIX generation only. The others leave before the record is
// built, so their key type and key are not looked at here.
void TOtr_CobBanc_IntArq_Santander::GerarSegmentoAdicional(TContextoProprio &AContexto, QStringList &Remessa)
{
    if (!AContexto.T().GeracaoPix())
        return;
    TProblemasCnab lProblemas;
    // The problem list is local, so what is handed to RecusarProblemas concerns this title's
    // record alone.
    EscreverRegistro(Layout(CobBancLA_CNAB240), CobBanc240b_LoteDetalheY03, AContexto, Remessa, lProblemas);
    RecusarProblemas(lProblemas);
}

// The digit is taken over the number brought to 12 digits, not as typed: "123" and "000000000123"
// get the same one.
QString TOtr_CobBanc_IntArq_Santander::CalcularDigitoNossoNumero(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return T_CBUtil::Modulo11(NossoNumero12(ATitulo), 9, false);
}

// Thirteen digits, the 12 of the number and its check digit. Columns 45-57 of segment P and the
// free field of the barcode both count on this length.
QString TOtr_CobBanc_IntArq_Santander::CalcularNossoNumeroCompleto(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return NossoNumero12(ATitulo) + CalcularDigitoNossoNumero(ATitulo);
}

QString TOtr_CobBanc_IntArq_Santander::GetNossoNumeroFormatado(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return Z(ATitulo.fNossoNumero, 13);
}

// The line break parts the text in two: where to pay up to the due date, and where after it.
QString TOtr_CobBanc_IntArq_Santander::GetLocalPagamentoPadrao()
{
    return QStringLiteral("ATE O VENCIMENTO PAGUE PREFERENCIALMENTE NO SANTANDER\r\nAPOS O VENCIMENTO PAGUE SOMENTE NO SANTANDER");
}

// Works from the same 43 digits as GetCodigoBarra, so the digit given here is the one found inside
// the barcode.
QString TOtr_CobBanc_IntArq_Santander::CalcularDigitoCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // 11 - (sum mod 11), and 1 for the remainders 0, 1 and 10: the base's rule.
    return DigitoCodigoBarra(CodigoBarraSemDigitoSantander(*this, ATitulo));
}

QString TOtr_CobBanc_IntArq_Santander::GetCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo)
{
    QString lCodigo = CodigoBarraSemDigitoSantander(*this, ATitulo);
    // Index 4 counts from zero, so the digit becomes the fifth of the 44, after bank and currency.
    // It must be worked out before the insertion, because the rule covers the other 43 digits
    // only.
    lCodigo.insert(4, DigitoCodigoBarra(lCodigo));
    return lCodigo;
}

QString TOtr_CobBanc_IntArq_Santander::GetRepresentacaoNumerica(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return LinhaDigitavel(GetCodigoBarra(ATitulo));
}

bool TOtr_CobBanc_IntArq_Santander::GerarRemessa400(TOtr_CobBanc_Controle &, QStringList &) { Recusar400(); }
bool TOtr_CobBanc_IntArq_Santander::LerRetorno400(TOtr_CobBanc_Controle &, const QStringList &) { Recusar400(); }

// Tries the readings in order: blank, number, PIX code, unknown. "08" gives the text of 8, "P3"
// gives "Chave PIX Inválida", and "00" gives no text. It raises nothing for a strange code, so
// such a code does not stop a return.
QString TOtr_CobBanc_IntArq_Santander::GetDescricaoMotivoRejeicao(const QString &ACodigo)
{
    const QString lCodigo = ACodigo.trimmed();
    // A blank field carries no rejection.
    if (lCodigo.isEmpty())
        return QString();
    bool lOk = false;
    // Reading the code as a number drops leading zeros, which is why the table can hold plain
    // integers. Text that is no number, or too large for one, leaves lOk false and goes on to the
    // PIX test.
    const qlonglong lNumero = lCodigo.toLongLong(&lOk);
    if (!lOk) {
        // Size and both characters are checked before the array is touched, which keeps the index
        // between 0 and 8: "P1" gives 0, "P9" gives 8. A lower-case "p" is not accepted.
        if (lCodigo.size() == 2 && lCodigo.at(0) == u'P' && lCodigo.at(1) >= u'1' && lCodigo.at(1) <= u'9')
            return QString::fromUtf8(kMotivosPix[lCodigo.at(1).unicode() - u'1']);
        return QStringLiteral("Erro desconhecido.");
    }
    // A field filled with zeros means no rejection, the same as a blank one.
    if (lNumero == 0)
        return QString();
    for (const TMotivo &m : kMotivos)
        if (m.Codigo == lNumero)
            return QString::fromUtf8(m.Texto);
    return QStringLiteral("Erro desconhecido.");
}

namespace {

using namespace RetornoProprio;

// Turns a start and a size into a start and an inclusive end: column 33 with size 4 gives 33 to
// 36. The setter is a plain function pointer, so the lambdas passed here cannot capture anything,
// not even the positions.
TCampoRetornoProprio Campo(int ADe, int ATamanho, Leitura ALeitura, const char *ANome,
                           void (*AGravar)(C &, const TLidoCnab &))
{
    return {ADe, ADe + ATamanho - 1, ALeitura, ANome, AGravar};
}

// Finishes a title after its segment T fields are stored: it depends on fNossoNumero, fSeuNumero
// and fMotivoRejeicaoComando already holding what the line had. The flag is cleared first, so it
// ends true only when the condition below holds.
void LerSegmentoT(C &c, const QString &ALinha, const TPosicoesSantander &p)
{
    TOtr_CobBanc_TiTulo &t = T(c);
    t.fRetornoNossoNumero = false;
    // The bank's own positions: a title without its seu número came back by the nosso número,
    // which then has its thirteenth digit.
    if (!p.Febraban && !t.fNossoNumero.isEmpty() && t.fSeuNumero.isEmpty()) {
        // The table read 12 columns, 41 to 52; this reads 41 to 53 from the line again and
        // overwrites the shorter number.
        t.fNossoNumero = TrechoCnab(ALinha, p.NossoNumero, p.NossoNumero + 12).trimmed().toString();
        t.fRetornoNossoNumero = true;
    }
    t.fDescricaoMotivoRejeicaoComando = TOtr_CobBanc_IntArq_Santander::GetDescricaoMotivoRejeicao(t.fMotivoRejeicaoComando);
}

// A return variant's table, made once from its positions.
class TRetornoSantander {
public:
    // The order matters: the field lists are filled first, then the records that use them, then
    // the return that spans the records. Segment T and the header take their columns from p;
    // segments U and Y have the same columns in both variants.
    TRetornoSantander(const char *ANome, const TPosicoesSantander &p)
    {
        // clang-format off
        FHeader = {
            Campo(p.Inscricao, 1, Leitura::ComoLido, "Cedente.TipoInscricao", [](C &c, Lido &l) {
                T(c).fCedente.fTipoInscricao = InscricaoDe(l.Texto); }),
            Campo(p.Documento, p.DocumentoTamanho, Leitura::Aparado, "Cedente.NumeroCPFCGC", [](C &c, Lido &l) {
                T(c).fCedente.fNumeroCPFCGC = l.Texto.toString(); }),
            Campo(p.Codigo, p.CodigoTamanho, Leitura::Aparado, "Cedente.CodigoCedente", [](C &c, Lido &l) {
                T(c).fCedente.fCodigoCedente = l.Texto.toString(); }),
            {73, 102, Leitura::Aparado, "Cedente.Nome", [](C &c, Lido &l) { T(c).fCedente.fNome = l.Texto.toString(); }},
            {1, 3, Leitura::ComoLido, "Banco", [](C &c, Lido &l) { Conta(c).fBanco.SetCodigo(l.Texto.toString()); }},
            Campo(p.Agencia, p.AgenciaTamanho, Leitura::Aparado, "CodigoAgencia", [](C &c, Lido &l) {
                Conta(c).fCodigoAgencia = l.Texto.toString(); }),
            Campo(p.DigitoAgencia, 1, Leitura::Aparado, "DigitoAgencia", [](C &c, Lido &l) {
                Conta(c).fDigitoAgencia = l.Texto.toString(); }),
            Campo(p.Conta, p.ContaTamanho, Leitura::Aparado, "NumeroConta", [](C &c, Lido &l) {
                Conta(c).fNumeroConta = l.Texto.toString(); }),
            Campo(p.DigitoConta, 1, Leitura::Aparado, "DigitoConta", [](C &c, Lido &l) {
                Conta(c).fDigitoConta = l.Texto.toString(); }),
        };
        FSegmentoT = {
            {16, 17, Leitura::Aparado, "CodigoRetorno", [](C &c, Lido &l) { T(c).fCodigoRetorno = l.Texto.toString(); }},
            Campo(p.Motivo, 10, Leitura::Aparado, "CodigoOcorrencia", [](C &c, Lido &l) {
                // One text goes into two members. The second is the one LerSegmentoT turns into a
                // description.
                T(c).fCodigoOcorrencia = l.Texto.toString();
                T(c).fMotivoRejeicaoComando = T(c).fCodigoOcorrencia; }),
            Campo(p.NossoNumero, p.NossoNumeroTamanho, Leitura::Aparado, "NossoNumero", [](C &c, Lido &l) {
                T(c).fNossoNumero = l.Texto.toString(); }),
            Campo(p.SeuNumero, 25, Leitura::Aparado, "SeuNumero", [](C &c, Lido &l) { T(c).fSeuNumero = l.Texto.toString(); }),
            // The due date lets a return be matched by it as well.
            Campo(p.Vencimento, 8, Leitura::DataDDMMYYYYOuVazia, "DataVencimento", [](C &c, Lido &l) {
                T(c).fDataVencimento = l.Data; }),
            Campo(p.Valor, 15, Leitura::ValorEstrito, "ValorDocumento", [](C &c, Lido &l) { T(c).fValorDocumento = l.Valor; }),
            Campo(p.TipoSacado, 1, Leitura::InteiroEstrito, "Sacado.TipoInscricao", [](C &c, Lido &l) {
                T(c).fSacado.fTipoInscricao = l.Inteiro == 1   ? CobBancTi_PessoaFisica
                                              : l.Inteiro == 2 ? CobBancTi_PessoaJuridica : CobBancTi_Outro; }),
            Campo(p.DocumentoSacado, 15, Leitura::Aparado, "Sacado.NumeroCPFCGC", [](C &c, Lido &l) {
                T(c).fSacado.fNumeroCPFCGC = l.Texto.toString(); }),
            Campo(p.NomeSacado, 40, Leitura::Aparado, "Sacado.Nome", [](C &c, Lido &l) { T(c).fSacado.fNome = l.Texto.toString(); }),
            Campo(p.Despesa, 15, Leitura::ValorEstrito, "ValorDespesaCobranca", [](C &c, Lido &l) {
                T(c).fValorDespesaCobranca = l.Valor; }),
        };
        // The bank's own positions leave a date zeros or blank until it happens; anything else
        // that is no date stops the read.
        const Leitura lData = p.Febraban ? Leitura::DataDDMMYYYYOuVazia : Leitura::DataDDMMYYYYOuZeros;
        // Eight amounts of 15 columns each, one after the other from 18 to 137, then two dates of
        // 8. Only the reading of the dates, lData, changes with the variant.
        FSegmentoU = {
            {18, 32, Leitura::ValorEstrito, "ValorMoraJuros", [](C &c, Lido &l) { T(c).fValorMoraJuros = l.Valor; }},
            {33, 47, Leitura::ValorEstrito, "ValorDesconto", [](C &c, Lido &l) { T(c).fValorDesconto = l.Valor; }},
            {48, 62, Leitura::ValorEstrito, "ValorAbatimento", [](C &c, Lido &l) { T(c).fValorAbatimento = l.Valor; }},
            {63, 77, Leitura::ValorEstrito, "ValorIOF", [](C &c, Lido &l) { T(c).fValorIOF = l.Valor; }},
            {78, 92, Leitura::ValorEstrito, "ValorPago", [](C &c, Lido &l) { T(c).fValorPago = l.Valor; }},
            {93, 107, Leitura::ValorEstrito, "ValorLiquidoACreditar", [](C &c, Lido &l) { T(c).fValorLiquidoACreditar = l.Valor; }},
            {108, 122, Leitura::ValorEstrito, "ValorOutrasDespesas", [](C &c, Lido &l) { T(c).fValorOutrasDespesas = l.Valor; }},
            {123, 137, Leitura::ValorEstrito, "ValorOutrosCreditos", [](C &c, Lido &l) { T(c).fValorOutrosCreditos = l.Valor; }},
            {138, 145, lData, "DataOcorrencia", [](C &c, Lido &l) { T(c).fDataOcorrencia = l.Data; }},
            {146, 153, lData, "DataCredito", [](C &c, Lido &l) { T(c).fDataCredito = l.Data; }},
        };
        // Filled for both variants, but it takes effect only for FEBRABAN, where the third record
        // is included below.
        FSegmentoY = {
            {82, 158, Leitura::Aparado, "UrlQrCode", [](C &c, Lido &l) { T(c).SetUrlQrCode(l.Texto.toString()); }},
            {159, 193, Leitura::Aparado, "TxId", [](C &c, Lido &l) { T(c).SetTxId(l.Texto.toString()); }},
        };
        // clang-format on
        const auto lLerT = p.Febraban ? +[](C &c, const QString &l) { LerSegmentoT(c, l, kPosicoesFebraban); }
                                      : +[](C &c, const QString &l) { LerSegmentoT(c, l, kPosicoesSantander); };
        // Segment T starts a new title; U and Y complete the last one, which is how the segments
        // of a group end up in the same title. Only T has a closing step, and since a function
        // pointer carries no positions, there is one lambda for each variant.
        FRegistros[0] = {u'T', TTituloRetornoCnab::Novo, FSegmentoT, lLerT};
        FRegistros[1] = {u'U', TTituloRetornoCnab::UltimoOuNovo, FSegmentoU};
        // The bank's own positions have no segment Y: such a line is passed over.
        FRegistros[2] = {u'Y', TTituloRetornoCnab::UltimoOuNovo, FSegmentoY};
        // The span covers three records for FEBRABAN and two otherwise, so segment Y must stay
        // last in FRegistros for the shorter span to leave it out.
        FRetorno = {ANome, 240, 1, TSeletorDetalheCnab::SoSegmento, FHeader,
                    std::span<const TRegistroRetornoProprio>(FRegistros, p.Febraban ? 3 : 2)};
    }
    const TRetornoProprio &Retorno() const { return FRetorno; }

private:
    std::vector<TCampoRetornoProprio> FHeader, FSegmentoT, FSegmentoU, FSegmentoY;
    TRegistroRetornoProprio FRegistros[3];
    // Holds a span into this object's own FRegistros, so a copy would still point into the object
    // it was copied from. The instances are static and handed out by reference for that reason to
    // hold.
    TRetornoProprio FRetorno;
};

// Both tables are built on the first call, whichever is asked for, and live until the program
// ends. The pointers that Retorno and RetornosDoBanco give out therefore stay valid and are not to
// be deleted.
const TRetornoSantander &RetornoSantander(bool AFebraban)
{
    static const TRetornoSantander lSantander("Santander retorno CNAB 240", kPosicoesSantander);
    static const TRetornoSantander lFebraban("Santander retorno CNAB 240, FEBRABAN", kPosicoesFebraban);
    return AFebraban ? lFebraban : lSantander;
}

}  // namespace

// A new title for each group of segments: a QR code must not pass from one title to the next.
const TRetornoProprio *TOtr_CobBanc_IntArq_Santander::Retorno(TCobBanc_LayoutArquivo) const
{
    // With no file to look at, the answer is the bank's own positions for any layout asked for.
    // LerRetorno240 does not go through here: it chooses the variant from the header.
    return &RetornoSantander(false).Retorno();
}

// Lists both variants, the bank's own positions first and FEBRABAN's second.
QList<const TRetornoProprio *> TOtr_CobBanc_IntArq_Santander::RetornosDoBanco() const
{
    return {&RetornoSantander(false).Retorno(), &RetornoSantander(true).Retorno()};
}

bool TOtr_CobBanc_IntArq_Santander::LerRetorno240(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno)
{
    // Has to come before the header is looked at: first() needs a list that is not empty, and
    // at(17) needs a line of at least 18 characters.
    ConferirRetorno240(ACobranca, Retorno);
    // The header tells the variant: FEBRABAN's positions, or the bank's own.
    const QString &h = Retorno.first();
    // Indexes 16 and 17 are columns 17 and 18. The bank's own header has the registration type in
    // column 17, FEBRABAN's in column 18 after a blank. So " 2" there means FEBRABAN, while a "2"
    // in column 17 means the bank's own; anything that does not fit the test is also read with the
    // bank's own positions.
    const bool lFebraban = h.at(16) == u' ' && (h.at(17) == u'1' || h.at(17) == u'2');
    TContextoRetornoProprio c{*this, ACobranca};
    LerRetornoProprio(RetornoSantander(lFebraban).Retorno(), ACobranca, Retorno, c);
    // No path returns false: a failure in reading leaves as an exception.
    return true;
}
