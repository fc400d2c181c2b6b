#include "boleto/bancos/DOZuBancoBanese.h"

#include <span>

#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ChaveASBACE.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

const QString kQuebra = QStringLiteral("\r\n");

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;

// clang-format off
constexpr TOcorrencia kOcorrencias[] = {
    {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {"03", toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {"04", toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira - Entrada"},
    {"05", toRetornoTransferenciaCarteiraBaixa, "05-Transferencia Carteira - Baixa"},
    {"06", toRetornoLiquidado, "06-Liquidação"},
    {"07", toRetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {"08", toRetornoRecebimentoInstrucaoCancelarDesconto, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {"09", toRetornoBaixado, "09-Baixa"},
    {"11", toRetornoTituloEmSer, "11-Título em Carteira(Em Ser)"},
    {"12", toRetornoAbatimentoConcedido, "12-Confirmação do Recebimento de Instruções de Abatimento"},
    {"13", toRetornoAbatimentoCancelado, "13-Confirmação do Recebimento de Instrução de Cancelamento de Abatimento"},
    {"14", toRetornoVencimentoAlterado, "14-Confirmação do Recebimento de Instrução de Alteração de Vencimento"},
    {"17", toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após Baixa ou Liquidação de Título não Registrado"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação de Recebimento de Instrução de Protesto"},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação de Recebimento de Instrução de Sustação/Cancelamento de Protesto"},
    {"21", toRetornoSegundaViaInstrumentoProtesto, "21-Solicitação de Segunda Via de Instrumento de Protesto"},
    {"22", toRetornoSegundaViaInstrumentoProtestoCartorio, "22-Segunda Via de Instrumento de Protesto Emitida pelo Cartório"},
    {"23", toRetornoEncaminhadoACartorio, "23-Remessa a Cartório"},
    {"24", toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "24-Retirada de Cartório e Manutenção em Carteira"},
    {"25", toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {"26", toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {"27", toRetornoDadosAlterados, "27-Confirmação do Pedido de Alteração Outros Dados"},
    {"28", toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
    {"30", toRetornoAlteracaoDadosRejeitados, "30-Alteração de Outros Dados Rejeitada"},
    {"40", toRetornoAlteracaoSeuNumero, "40-Confirmação da Alteração do Número do Título Dado pelo Cedente"},
    {"42", toRetornoRecebimentoInstrucaoAlterarDados, "42-Confirmação da Alteração dos Dados do Sacado"},
    {"43", toRetornoAlterarSacadorAvalista, "43-Confirmação da Alteração dos Dados do Sacador Avalista"},
    {"51", toRetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido pelo Sacado"},
    {"52", toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA Não Reconhecido pelo Sacado"},
    {"53", toRetornoTituloDDARecusadoCIP, "53-Título DDA Recusado pela CIP"},
    {"98", toRetornoProtestado, "98-Instrução de Protesto Processada"},
    {"99", toRetornoRemessaRejeitada, "99-Remessa Rejeitada"},
};
// Codes the bank sends in CNAB 240 files only.
constexpr TOcorrencia kOcorrencias240[] = {
    {"29", toRetornoOcorrenciasDoSacado, "29-Ocorrência do Sacado"},
    {"33", toRetornoAcertoDadosRateioCredito, "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {"34", toRetornoCancelamentoDadosRateio, "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {"35", toRetornoDesagendamentoDebitoAutomatico, "35-Confirmação do Cancelamento do Débito Automático Agendado"},
};
// The reasons by occurrence kind: the rows the bank's lists are known by. The rejection list
// runs from 1 to 68; its other codes answer "NN - Outros Motivos", as any unlisted code does.
constexpr ComumCnab400::TMotivo kMotivos[] = {
    {toRetornoBaixado, 9, "COMANDADA BANCO"}, {toRetornoBaixado, 10, "COMANDADA CLIENTE ARQUIVO"},
    {toRetornoBaixado, 11, "COMANDADA CLIENTE ONLINE"}, {toRetornoBaixado, 12, "DECURSO PRAZO CLIENTE"},
    {toRetornoBaixado, 13, "DECURSO PRAZO BANCO"}, {toRetornoBaixado, 14, "PROTESTADO"},
    {toRetornoBaixado, 15, "TITULO EXCLUIDO"},
    {toRetornoLiquidado, 1, "POR SALDO"}, {toRetornoLiquidado, 2, "POR CONTA"},
    {toRetornoLiquidado, 3, "NO PROPRIO BANCO"}, {toRetornoLiquidado, 4, "COMPENSAÇÃO ELETRONICA"},
    {toRetornoLiquidado, 5, "COMPENSAÇÃO CONVENCIONAL"}, {toRetornoLiquidado, 6, "POR MEIO ELETRÔNICO"},
    {toRetornoLiquidado, 7, "DEPOIS DE FERIADO LOCAL"}, {toRetornoLiquidado, 8, "EM CARTÓRIO"},
    {toRetornoTarifaOcorrencias, 1, "TARIFAS DE EXTRATO DE POSIÇÃO"},
    {toRetornoTarifaOcorrencias, 2, "TAFIFA DE MANUTENÇÃO DE TITULO VENCIDA"},
    {toRetornoTarifaOcorrencias, 3, "TARIFA DE SUSTAÇÃO"}, {toRetornoTarifaOcorrencias, 4, "TARIFA DE PROTESTO"},
    {toRetornoTarifaOcorrencias, 5, "TARIFA DE OUTRAS INSTRUÇOES"},
    {toRetornoTarifaOcorrencias, 6, "TARIFA DE OUTRAS OCORRENCIAS"},
    {toRetornoTarifaOcorrencias, 7, "TARIFA DE ENVIO DE DUPLICATA AO SACADO"},
    {toRetornoTarifaOcorrencias, 8, "CUSTAS DE PROTESTO"},
    {toRetornoTarifaOcorrencias, 9, "CUSTAS DE SUSTAÇÃO DE PROTESTO"},
    {toRetornoTarifaOcorrencias, 10, "CUSTAS DE CARTÓRIO DISTRIBUIDOR"},
    {toRetornoTarifaOcorrencias, 11, "CUSTAS DE EDITAL"},
    {toRetornoTarifaOcorrencias, 12, "TARIFA SOBRE DEVOLUCAO E TITULO VENCIDO"},
    {toRetornoTarifaOcorrencias, 13, "TARIFA SOBRE REGISTRO COBRADO NA BAIXA"},
    {toRetornoTarifaOcorrencias, 14, "TARIFA SOBRE REAPRESENTAÇÃO AUTOMATICA"},
    {toRetornoTarifaOcorrencias, 15, "TARIFA SOBRE RATEIO DE CRÉDITO"},
    {toRetornoTarifaOcorrencias, 16, "TARIFA SOBRE INFORMAÇÃO VIA FAX"},
    {toRetornoTarifaOcorrencias, 17, "TARIFA SOBRE PRORROGAÇÃO DE VENCIMENTO"},
    {toRetornoTarifaOcorrencias, 18, "TARIFA SOBRE ALTERAÇÃO DE ABATIMENTO/DESCONTO"},
    {toRetornoTarifaOcorrencias, 19, "TARIFA SOBRE ARQUIVO MENSAL"},
    {toRetornoTarifaOcorrencias, 20, "TARIFA EMISSÃO BOLETO EMITIDO PELO BANCO"},
    {toRetornoRegistroRecusado, 1, "CODIGO DO BANCO INVALIDO"},
    {toRetornoRegistroRecusado, 3, "CODIGO DE SEGMENTO INVALIDO"},
    {toRetornoRegistroRecusado, 4, "CODIGO DE MOVIMENTO NÃO PERMITIDO PARA CARTEIRA"},
    {toRetornoRegistroRecusado, 6, "TIPO/NUMERO DE INCRIÇÃO DO CEDENTE INVALIDO"},
    {toRetornoRegistroRecusado, 7, "AGENCIA/CONTA/DV INVALIDO"},
    {toRetornoRegistroRecusado, 8, "NOSSO NUMERO INVALIDO"},
    {toRetornoRegistroRecusado, 9, "NOSSO NUMERO DUPLICADO"},
    {toRetornoRegistroRecusado, 16, "DATA DE VENCIMENTO INVALIDA"},
    {toRetornoRegistroRecusado, 19, "TITULOS A CARGO DE BANCOS CORRESPODENTES COM VENCIMENTO INFERIOR A XX DIAS"},
    {toRetornoRegistroRecusado, 20, "VALOR DO TITULO INVALIDO"},
    {toRetornoRegistroRecusado, 45, "NOME DO SACADO NAO INFORMADO"},
    {toRetornoRegistroRecusado, 48, "CEP INVALIDO"},
    {toRetornoRegistroRecusado, 60, "MOVIMENTO PARA TITULO NAO CADASTRADO"},
    {toRetornoRegistroRecusado, 63, "ENTRADA TITULO JA CADASTRADO"},
    {toRetornoRegistroRecusado, 68, "DEBITO AUTOMATICO AGENDADO"},
};
constexpr TCodigoTexto<int> kLiquidacao[] = {
    {"02", 2, "Casa Lotérica"}, {"03", 3, "Agências CAIXA"}, {"04", 4, "Compensação Eletrônica"},
    {"05", 5, "Compensação Convencional"}, {"06", 6, "Internet Banking"}, {"07", 7, "Correspondente Bancário"},
    {"08", 8, "Em Cartório"},
};
// clang-format on

constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabela{kOcorrencias, "02", toRetornoOutrasOcorrencias,
                                                          "02-Entrada Confirmada"};
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabela240{kOcorrencias240, nullptr, toRetornoOutrasOcorrencias, ""};

}  // namespace

TDOZuBancoBanese::TDOZuBancoBanese(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 7;
    fpNome = QStringLiteral("Banese");
    fpNumero = 47;
    fpTamanhoMaximoNossoNum = 9;
    fpTamanhoAgencia = 2;
    fpTamanhoConta = 9;
    fpTamanhoCarteira = 2;
}

// --- numbers

// Módulo 11, weights 2 to 9, over the agency in three digits and the number's last eight.
QString TDOZuBancoBanese::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    fpModulo.CalculoPadrao();
    fpModulo.SetDocumento(PadLeft(Boleto().Cedente().Agencia(), 3, u'0') + ATitulo.NossoNumero().right(8));
    fpModulo.Calcular();
    return QString::number(fpModulo.DigitoFinal());
}

QString TDOZuBancoBanese::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    bool lOk = false;
    const int lNumero = (ATitulo.NossoNumero().trimmed() + CalcularDigitoVerificador(ATitulo).trimmed()).toInt(&lOk);
    return PadLeft(QString::number(lOk ? lNumero : 0), fpTamanhoMaximoNossoNum, u'0');
}

QString TDOZuBancoBanese::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &c = Boleto().Cedente();
    return c.Agencia() + u'/' + PadLeft(QString::number(Inteiro(c.Conta().trimmed())), 8, u'0') + c.ContaDigito();
}

// The key is defined for its 23-digit base only: another width (a three-digit agency, a long
// account) would print a barcode the bank cannot read, so it is refused.
QString TDOZuBancoBanese::CalcularCampoASBACE(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &c = Boleto().Cedente();
    const QString lConta = (PadLeft(QString::number(Inteiro(c.Conta().trimmed())), 8, u'0') + c.ContaDigito())
                               .trimmed()
                               .left(DOZuBanco()->TamanhoConta());
    const QString lBase = c.Agencia().trimmed() + lConta + MontarCampoNossoNumero(ATitulo).trimmed() +
                          PadLeft(QString::number(fpNumero), 3, u'0');
    if (lBase.size() != 23)
        throw EDOZuBoleto(QStringLiteral("Título %1: a chave ASBACE do Banese tem 23 dígitos de agência (2), conta (9) "
                                         "e nosso número (9) com o banco; \"%2\" tem %3.")
                              .arg(ATitulo.NumeroDocumento(), lBase)
                              .arg(lBase.size()));
    return lBase + ChaveASBACE::Digitos(lBase);
}

QString TDOZuBancoBanese::ASBACE() const
{
    QStringList lGrupos;
    for (int i = 0; i < 7; ++i)
        lGrupos << fASBACE.mid(4 * i, 4);
    return lGrupos.join(u' ');
}

QString TDOZuBancoBanese::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const QString lChave = CalcularCampoASBACE(ATitulo);
    fASBACE = lChave;
    return lChave;
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoBanese::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    const bool l240 = Boleto().LayoutRemessa() == c240;
    return ComDoisDigitos(ACodOcorrencia, [l240](QStringView c) {
        if (l240 && kTabela240.LinhaDoCodigo(c))
            return kTabela240.Membro(c);
        return kTabela.Membro(c);
    });
}

QString TDOZuBancoBanese::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    if (Boleto().LayoutRemessa() == c240 && kTabela240.LinhaDoMembro(ATipoOcorrencia))
        return kTabela240.Codigo(ATipoOcorrencia);
    return kTabela.Codigo(ATipoOcorrencia);
}

QString TDOZuBancoBanese::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    const QString lCodigo = TipoOcorrenciaToCod(ATipoOcorrencia);
    if (Boleto().LayoutRemessa() == c240 && kTabela240.LinhaDoCodigo(lCodigo))
        return kTabela240.Texto(lCodigo);
    return kTabela.Texto(lCodigo);
}

QString TDOZuBancoBanese::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    // The rejected carnê entry shares the rejection list.
    const TDOZuTipoOcorrencia lTipo = ATipoOcorrencia == toRetornoEntradaRejeitadaCarne ? toRetornoRegistroRecusado
                                                                                       : ATipoOcorrencia;
    if (!UtilBancos::Um(int(lTipo), {int(toRetornoBaixado), int(toRetornoLiquidado), int(toRetornoTarifaOcorrencias),
                                     int(toRetornoRegistroRecusado)}))
        return QString();
    return ComumCnab400::TextoMotivo(kMotivos, lTipo, ACodMotivo, 2);
}

QString TDOZuBancoBanese::CodigoLiquidacao_Descricao(int ACodigo)
{
    for (const TCodigoTexto<int> &l : kLiquidacao)
        if (l.Membro == ACodigo)
            return QString::fromUtf8(l.Texto);
    return QString();
}

// --- remittances

void TDOZuBancoBanese::PrepararTitulo(const TDOZuTitulo &t)
{
    TValores &v = FValores;
    const QString lDigitos = SoDigitos(t.NossoNumero());
    v.NossoNumero240 = lDigitos.trimmed().isEmpty() ? QString() : lDigitos.mid(2, 17);
    v.NossoNumero400 = t.NossoNumero().left(8) + CalcularDigitoVerificador(t);
    if (Boleto().LayoutRemessa() == c240) {
        static constexpr const char *kEspecies[] = {"CH", "DM", "DMI", "DS", "DSI", "DR", "LC",  "NCC", "NCE",
                                                    "NCI", "NCR", "NP", "NPR", "TM", "TS", "NS",  "RC",  "FAT",
                                                    "ND", "AP", "ME", "PC", "NF", "DD", "CPR"};
        v.Especie = QStringLiteral("99");
        for (int i = 0; i < int(std::size(kEspecies)); ++i)
            if (t.EspecieDoc().compare(QLatin1StringView(kEspecies[i]), Qt::CaseInsensitive) == 0)
                v.Especie = PadLeft(QString::number(i + 1), 2, u'0');
        v.CodigoMora = t.ValorMoraJuros() > 0 && t.CodigoMora().isEmpty() ? QStringLiteral("1")
                       : t.CodigoMora().isEmpty()                         ? QStringLiteral("3")
                                                                          : t.CodigoMora().left(1);
        const bool lProtesto = t.DataProtesto() > 0 && t.DiasDeProtesto() > 0;
        v.Protesto = lProtesto ? QStringLiteral("1") : QStringLiteral("3");
        v.DiasProtesto = lProtesto ? PadLeft(QString::number(t.DiasDeProtesto()), 2, u'0') : QStringLiteral("00");
        const bool lBaixa = t.DataBaixa() > 0 && t.DataBaixa() > t.Vencimento();
        v.CodigoBaixa = t.DataProtesto() > 0 && t.DataProtesto() > t.Vencimento() && !lBaixa ? QStringLiteral("2")
                                                                                              : QStringLiteral("1");
        v.DiasBaixa = lBaixa ? QString::number(DaysBetween(t.Vencimento(), t.DataBaixa())) : QStringLiteral("060");
        v.DataMulta = t.DataMulta() > 0 ? t.DataMulta() : t.Vencimento() + 1;
    } else {
        switch (t.OcorrenciaOriginal().Tipo()) {
        case toRemessaBaixar: v.Movimento400 = QStringLiteral("02"); break;
        case toRemessaConcederAbatimento: v.Movimento400 = QStringLiteral("04"); break;
        case toRemessaCancelarAbatimento: v.Movimento400 = QStringLiteral("05"); break;
        case toRemessaAlterarVencimento: v.Movimento400 = QStringLiteral("06"); break;
        case toRemessaAlterarNumeroControle: v.Movimento400 = QStringLiteral("08"); break;
        case toRemessaProtestar: v.Movimento400 = QStringLiteral("09"); break;
        case toRemessaCancelarInstrucaoProtesto: v.Movimento400 = QStringLiteral("18"); break;
        case toRemessaCancelarInstrucaoProtestoBaixa: v.Movimento400 = QStringLiteral("20"); break;
        case toRemessaOutrasOcorrencias: v.Movimento400 = QStringLiteral("31"); break;
        default: v.Movimento400 = QStringLiteral("01"); break;
        }
    }
}

// The counters start at every header: a run that stopped part-way does not number the next
// file on.
QString TDOZuBancoBanese::GerarRegistroHeader240(int ANumeroRemessa)
{
    fRegLote = 0;
    fQtRegLote = 0;
    fValorTotalDocs = Currency();
    return TDOZuBancoClass::GerarRegistroHeader240(ANumeroRemessa);
}

// P, Q and R numbered as written: FEBRABAN's frame, which the bank validates, numbers every
// detail record of the lot, so the three segments of a title do not share one number.
QString TDOZuBancoBanese::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    PrepararTitulo(ATitulo);
    fValorTotalDocs += ATitulo.ValorDocumento();
    ++fRegLote;
    TContextoBoleto c(*this, &ATitulo);
    c.SegmentosLote = fQtRegLote;
    const QString lTexto = MontarRegistros(
        LayoutCnab240(), {TTipoRegistroCnab::SegmentoP, TTipoRegistroCnab::SegmentoQ, TTipoRegistroCnab::SegmentoR}, c);
    fQtRegLote += 3;
    return lTexto;
}

QString TDOZuBancoBanese::GerarRegistroTrailler240(TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    TContextoBoleto c(*this);
    c.Linhas = ARemessa.Count();
    struct TZerar {
        TDOZuBancoBanese &b;
        ~TZerar()
        {
            b.fRegLote = 0;
            b.fQtRegLote = 0;
            b.fValorTotalDocs = Currency();
        }
    } lZerar{*this};
    return MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::TrailerLote, TTipoRegistroCnab::TrailerArquivo}, c);
}

void TDOZuBancoBanese::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    PrepararTitulo(ATitulo);
    TContextoBoleto c(*this, &ATitulo);
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
}
