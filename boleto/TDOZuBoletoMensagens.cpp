// The component's default instruction texts and its e-mail.
#include <QFileInfo>
#include <cmath>
#include <QRegularExpression>

#include "DateUtils.h"
#include "FormatSettings.h"
#include "StrUtils.h"
#include "SysUtils.h"
#include "TPZ_Numeric.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBoleto.h"

namespace {

// Printed amounts use "." and "," whatever the locale. A batch writes several a title: the
// cents are written straight when the rounding is plain (below ten million, not negative, not
// within a ten-thousandth of a half cent); the general formatter takes the rest.
QString ValorBr(double AValor)
{
    static const TFormatSettings kBr = TFormatSettings::PtBR();
    const double lCentavos = AValor * 100;
    if (!(AValor >= 0 && AValor < 1e7) || std::abs(lCentavos - std::floor(lCentavos) - 0.5) < 1e-4)
        return FormatFloat(QStringLiteral(",0.00"), AValor, kBr);
    qint64 c = std::llround(lCentavos);
    char16_t lTexto[24];
    int i = int(std::size(lTexto));
    lTexto[--i] = char16_t(u'0' + c % 10);
    c /= 10;
    lTexto[--i] = char16_t(u'0' + c % 10);
    c /= 10;
    lTexto[--i] = u',';
    int lDigitos = 0;
    do {
        if (lDigitos > 0 && lDigitos % 3 == 0)
            lTexto[--i] = u'.';
        lTexto[--i] = char16_t(u'0' + c % 10);
        c /= 10;
        ++lDigitos;
    } while (c > 0);
    return QString(reinterpret_cast<const QChar *>(lTexto + i), int(std::size(lTexto)) - i);
}

// "dd/mm/yyyy", written straight for the dates a boleto carries.
QString Data(TDateTime AData)
{
    int a = 0, m = 0, d = 0;
    if (AData < 0 || AData >= 2958466)  // before 30/12/1899 or after 9999
        return FormatDateTime(QStringLiteral("dd/mm/yyyy"), AData);
    DecodeDate(AData, a, m, d);
    const char16_t lTexto[] = {char16_t(u'0' + d / 10),        char16_t(u'0' + d % 10),        u'/',
                               char16_t(u'0' + m / 10),        char16_t(u'0' + m % 10),        u'/',
                               char16_t(u'0' + a / 1000),      char16_t(u'0' + a / 100 % 10),  char16_t(u'0' + a / 10 % 10),
                               char16_t(u'0' + a % 10)};
    return QString(reinterpret_cast<const QChar *>(lTexto), int(std::size(lTexto)));
}

int DiasEntre(TDateTime AVencimento, TDateTime AOutra) { return DaysBetween(AVencimento, AOutra); }

QString TextoDias(const char *AUteis, const char *ACorridos, TDOZuTipoDiasIntrucao ATipo, int ADias,
                  TDateTime AVencimento, TDateTime AData)
{
    if (ATipo == diUteis)
        return QString::fromUtf8(AUteis) + QString::number(ADias < 2 ? 1 : ADias) +
               QStringLiteral("º dia útil após o vencimento");
    return QString::fromUtf8(ACorridos) + QString::number(DiasEntre(AVencimento, AData)) +
           QStringLiteral(" dias corridos após o vencimento");
}

QString TextoDesconto(TDOZuTipoDesconto ATipo, Currency AValor, TDateTime AData, Currency ADocumento)
{
    const bool lPercentual = ATipo == tdPercentualAteDataInformada || ATipo == tdPercentualSobreValorNominalDiaCorrido ||
                             ATipo == tdPercentualSobreValorNominalDiaUtil;
    const double lValor = lPercentual ? TPZ_Numeric::ArredondarABNT(ADocumento.ToDouble() * AValor.ToDouble() / 100, 2)
                                      : AValor.ToDouble();
    const QString lTexto = QStringLiteral("Conceder desconto de R$ ") + ValorBr(lValor);
    const auto lAteData = [&] { return lTexto + QStringLiteral(" para pagamento até ") + Data(AData); };
    switch (ATipo) {
    case tdNaoConcederDesconto:
        if (AData > 0)
            return lAteData();
        return lValor > 0 ? lTexto + QStringLiteral(" por dia de antecipaçao corrido.") : QString();
    case tdValorFixoAteDataInformada:
    case tdPercentualAteDataInformada:
        return AData > 0 ? lAteData() : QString();
    case tdValorAntecipacaoDiaCorrido:
    case tdPercentualSobreValorNominalDiaCorrido:
        return lTexto + QStringLiteral(" por dia de antecipaçao corrido.");
    case tdValorAntecipacaoDiaUtil:
    case tdPercentualSobreValorNominalDiaUtil:
        return lTexto + QStringLiteral(" por dia de antecipaçao útil.");
    case tdCancelamentoDesconto:
        return QString();
    }
    return QString();
}

QString TextoJuros(TDOZuTitulo &ATitulo)
{
    if (!ATitulo.CodigoMora().isEmpty() && ATitulo.CodigoMoraJuros() == cjIsento && ATitulo.ValorMoraJuros() > 0) {
        const QString c = ATitulo.CodigoMora();
        if (c == u"1" || c == u"A")
            ATitulo.SetCodigoMoraJuros(cjValorDia);
        else if (c == u"B")
            ATitulo.SetCodigoMoraJuros(cjTaxaDiaria);
        else if (c == u"2" || c == u"C")
            ATitulo.SetCodigoMoraJuros(cjTaxaMensal);
    }
    const QString v = ValorBr(ATitulo.ValorMoraJuros());
    QString lTaxa;
    switch (ATitulo.CodigoMoraJuros()) {
    case cjValorDia: lTaxa = QStringLiteral("R$ ") + v + QStringLiteral(" por dia"); break;
    case cjTaxaMensal: lTaxa = u' ' + v + QStringLiteral("% ao mês"); break;
    case cjValorMensal: lTaxa = QStringLiteral("R$ ") + v + QStringLiteral(" por mês"); break;
    case cjTaxaDiaria: lTaxa = u' ' + v + QStringLiteral("% ao dia"); break;
    case cjIsento: break;
    }
    const QString lQuando = ATitulo.DataMoraJuros() != 0 && ATitulo.DataMoraJuros() != ATitulo.Vencimento()
                                ? QStringLiteral("a partir de ") + Data(ATitulo.DataMoraJuros())
                                : QStringLiteral("após o vencimento");
    return QStringLiteral("Cobrar juros de ") + lTaxa + QStringLiteral(" de atraso para pagamento ") + lQuando + u'.';
}

QString TextoMulta(const TDOZuTitulo &ATitulo)
{
    const QString v = ValorBr(TPZ_Numeric::ArredondarABNT(ATitulo.PercentualMulta(), 4));
    const QString lQuando = ATitulo.DataMulta() != 0 && ATitulo.DataMulta() > ATitulo.Vencimento()
                                ? QStringLiteral("a partir de ") + Data(ATitulo.DataMulta())
                                : QStringLiteral("após o vencimento");
    if (ATitulo.MultaValorFixo())
        return QStringLiteral("Cobrar multa de R$ ") + v + QStringLiteral(" para pagamento ") + lQuando + u'.';
    return QStringLiteral("Cobrar multa de ") + v + QStringLiteral("%  para pagamento ") + lQuando + u'.';
}

// Plain text of an HTML body: every tag, from the innermost "<" before a ">" to it, removed.
QString SemTags(const QString &ATexto)
{
    static const QRegularExpression kTag(QStringLiteral("<[^<>]*>"));
    QString r = ATexto;
    r.remove(kTag);
    return r;
}

}  // namespace

void TDOZuBoleto::AdicionarMensagensPadroes(TDOZuTitulo &Titulo, TStringList &AStringList)
{
    if (!FImprimirMensagemPadrao)
        return;
    const TDateTime lVencimento = Titulo.Vencimento();
    if (Titulo.DataProtesto() != 0)
        AStringList.Add(TextoDias("Protestar no ", "Protestar em ", Titulo.TipoDiasProtesto(),
                                  Titulo.DiasDeProtesto(), lVencimento, Titulo.DataProtesto()));
    if (Titulo.DataNegativacao() != 0)
        AStringList.Add(TextoDias("Negativar no ", "Negativar em ", Titulo.TipoDiasNegativacao(),
                                  Titulo.DiasDeNegativacao(), lVencimento, Titulo.DataNegativacao()));
    if (Titulo.ValorAbatimento() != Currency()) {
        QString t = QStringLiteral("Conceder abatimento de R$ ") + ValorBr(Titulo.ValorAbatimento().ToDouble());
        if (Titulo.DataAbatimento() != 0)
            t += QStringLiteral(" para pagamento ate ") + Data(Titulo.DataAbatimento());
        AStringList.Add(t);
    }
    if (Titulo.ValorDesconto() != Currency())
        AStringList.Add(TextoDesconto(Titulo.TipoDesconto(), Titulo.ValorDesconto(), Titulo.DataDesconto(),
                                      Titulo.ValorDocumento()));
    if (Titulo.ValorDesconto2() != Currency())
        AStringList.Add(TextoDesconto(Titulo.TipoDesconto2(), Titulo.ValorDesconto2(), Titulo.DataDesconto2(),
                                      Titulo.ValorDocumento()));
    if (Titulo.ValorDesconto3() != Currency())
        AStringList.Add(TextoDesconto(Titulo.TipoDesconto3(), Titulo.ValorDesconto3(), Titulo.DataDesconto3(),
                                      Titulo.ValorDocumento()));
    if (Titulo.ValorMoraJuros() != 0)
        AStringList.Add(TextoJuros(Titulo));
    if (Titulo.PercentualMulta() != 0)
        AStringList.Add(TextoMulta(Titulo));
    if (Titulo.DataLimitePagto() != 0) {
        if (Titulo.DataLimitePagto() > lVencimento)
            AStringList.Add(QStringLiteral("Não Receber após ") +
                            QString::number(DiasEntre(lVencimento, Titulo.DataLimitePagto())) +
                            QStringLiteral(" dias do vencimento."));
        else
            AStringList.Add(QStringLiteral("Não Receber após o Vencimento."));
    }
}

QStringList TDOZuBoleto::DestinatariosEmail(const QString &sPara)
{
    const QChar lSeparador = sPara.contains(u';') ? u';' : u',';
    QStringList lPartes;
    QString lAtual;
    qsizetype i = 0;
    const qsizetype n = sPara.size();
    const auto PularBrancos = [&] {
        while (i < n && sPara.at(i) <= u' ')
            ++i;
    };
    PularBrancos();
    while (i < n) {
        const QChar c = sPara.at(i);
        if (c == u'"' && lAtual.trimmed().isEmpty()) {
            // A quoted part runs to its closing quote; a doubled quote stands for one.
            ++i;
            while (i < n) {
                if (sPara.at(i) == u'"') {
                    if (i + 1 < n && sPara.at(i + 1) == u'"') {
                        lAtual += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                lAtual += sPara.at(i++);
            }
            continue;
        }
        if (c == lSeparador) {
            lPartes << lAtual.trimmed();
            lAtual.clear();
            ++i;
            PularBrancos();
            continue;
        }
        lAtual += c;
        ++i;
    }
    lPartes << lAtual.trimmed();
    // An empty part (a trailing or doubled separator) would make the whole send fail.
    lPartes.removeAll(QString());
    return lPartes;
}

void TDOZuBoleto::EnviarEmail(const QString &sPara, const QString &sAssunto, const QStringList *sMensagem,
                              bool EnviaPDF, const QStringList *sCC, const QStringList *Anexos,
                              const QStringList *AReplyTo, const QStringList *sBCC)
{
    TDOZuMail *lMail = FMAIL.data();
    if (!lMail)
        throw EDOZuBoleto(QStringLiteral("Componente DOZuMail não associado"));
    lMail->Clear();
    for (const QString &d : DestinatariosEmail(sPara))
        lMail->AddAddress(d);
    lMail->SetSubject(sAssunto);
    if (sMensagem) {
        const QString lTexto = sMensagem->join(QStringLiteral("\r\n"));
        if (lMail->IsHTML())
            lMail->SetBody(lTexto);
        lMail->SetAltBody(SemTags(lTexto));
    }
    lMail->ClearAttachments();
    QString lArquivo;
    if (EnviaPDF) {
        // The name GerarPDF wrote: the individual one when an index is set and the print
        // component names individual PDFs, the batch's otherwise.
        lArquivo = GerarPDF();
    } else {
        GerarHTML();
        lArquivo = ExigirImpressao().NomeArquivo();
    }
    lMail->AddAttachmentFile(lArquivo, ExtractFileName(lArquivo), true);
    if (sCC)
        for (const QString &c : *sCC)
            lMail->AddCC(c);
    if (Anexos)
        for (const QString &a : *Anexos)
            lMail->AddAttachmentFile(a, ExtractFileName(a), true);
    if (sBCC)
        for (const QString &b : *sBCC)
            lMail->AddBCC(b);
    if (AReplyTo)
        for (const QString &r : *AReplyTo)
            lMail->AddReplyTo(r);
    lMail->Send();
}
