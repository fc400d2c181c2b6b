/*
 * Turns the answer of the batch result service into a list of guides and a list of rejections. The
 * answer element is located first, then the version found in it picks the path: fixed-width lines
 * cut by position, or nested XML groups walked level by level. Both paths append to the same two
 * lists, where SequencialGuia ties a rejection to its guide. All of it is read through one shared
 * TLeitor, whose current group moves with the extractions, so the order of reads matters. Arquivo
 * has to be filled before LerXml runs.
 */
#include "dfe/gnre/TResultLoteGNRE.h"

#include "Exception.h"
#include "dfe/gnre/GNREComum.h"

#include <QRegularExpression>

namespace {

// One fixed-width line of the layout 1.00 result, with the line number for messages.
class TLinhaResultado {
public:
    // Keeps a reference to the line, so the string must outlive this object; in LerLinhas it
    // belongs to the list being looped over.
    TLinhaResultado(const QString &ALinha, int ANumero) : FLinha(ALinha), FNumero(ANumero) {}

    // Positions count from 1 and both ends are included: Texto(3, 16) is mid(2, 14), fourteen
    // characters. A line that ends early gives a shorter or empty text and no error, unlike
    // Numero.
    QString Texto(int ADe, int AAte, bool AAparar = true) const
    {
        const QString s = FLinha.mid(ADe - 1, AAte - ADe + 1);
        return AAparar ? s.trimmed() : s;
    }
    qint64 Numero(int ADe, int AAte) const
    {
        // Without this length check a cut line would give a shortened number: with 930 characters,
        // Valor(919, 933) would read only 12 of its 15 digits.
        if (FLinha.size() < AAte)
            throw EConvertError(QStringLiteral("Linha %1 do resultado do lote com %2 posições: falta a posição %3.")
                                    .arg(FNumero)
                                    .arg(FLinha.size())
                                    .arg(AAte));
        const QString s = Texto(ADe, AAte);
        bool ok = false;
        const qint64 v = s.toLongLong(&ok);
        // A blank field ends here as well, since an empty text is no number; zero has to be
        // written as digits.
        if (!ok)
            throw EConvertError(QStringLiteral("Linha %1 do resultado do lote: posição %2 a %3 sem número ('%4').")
                                    .arg(FNumero)
                                    .arg(ADe)
                                    .arg(AAte)
                                    .arg(s));
        return v;
    }
    // Narrowing to int is enough for the fields read this way, the widest being the six digits of
    // 9 to 14.
    int Inteiro(int ADe, int AAte) const { return int(Numero(ADe, AAte)); }
    Currency Valor(int ADe, int AAte) const { return CentavosParaValor(Numero(ADe, AAte)); }

private:
    const QString &FLinha;
    int FNumero;
};

// Pairs the tipo attribute of a 2.00 valor element with the guide field it fills; the pointer to
// member lets one loop serve all the amounts.
struct TValorTipado {
    const char *tipo;
    Currency TGuiaCollectionItem::*campo;
};
// A tipo without a row here is skipped without error, so a further kind of amount needs both a row
// and a field in the guide.
const TValorTipado kValores[] = {
    {"11", &TGuiaCollectionItem::ValorPrincipal},        {"12", &TGuiaCollectionItem::ValorFECP},
    {"21", &TGuiaCollectionItem::ValorICMS},             {"22", &TGuiaCollectionItem::ValorFCP},
    {"31", &TGuiaCollectionItem::Multa},                 {"32", &TGuiaCollectionItem::MultaFCP},
    {"41", &TGuiaCollectionItem::Juros},                 {"42", &TGuiaCollectionItem::JurosFCP},
    {"51", &TGuiaCollectionItem::AtualizacaoMonetaria}, {"52", &TGuiaCollectionItem::AtualizacaoMonetariaFCP},
};

} // namespace

// Currency counts raw units of a ten-thousandth, hence the factor 100: 12345 cents become raw
// 1234500, which is 123.45. The 15 digits of an amount in a line still fit qint64 after it.
Currency CentavosParaValor(qint64 ACentavos) { return Currency::FromRaw(ACentavos * 100); }

bool TTResultLote_GNRE::LerXml()
{
    // The prefix is dropped from the stored text itself, so the plain tag names below match
    // answers with or without it.
    FLeitor.Arquivo.remove(QStringLiteral("ns1:"));
    FLeitor.Grupo = FLeitor.Arquivo;
    if (FLeitor.rExtrai(1, QStringLiteral("TResultLote_GNRE")).isEmpty())
        return false;
    // Tested while Grupo is still the level 1 group, before the extraction of situacaoProcess
    // moves it.
    const bool versao2 = FLeitor.Grupo.contains(QLatin1String("versao=\"2.00\""));
    ambiente = GNRE::TextoAmbiente(FLeitor.rCampo(tcStr, QStringLiteral("ambiente")).AsString());
    numeroRecibo = FLeitor.rCampo(tcStr, QStringLiteral("numeroRecibo")).AsString();
    // In 1.00 resultado is text holding the lines; in 2.00 it is a group, which LerGuias2 opens
    // itself.
    if (!versao2)
        resultado = FLeitor.rCampo(tcStr, QStringLiteral("resultado")).AsString();
    if (!FLeitor.rExtrai(2, QStringLiteral("situacaoProcess")).isEmpty()) {
        codigo = FLeitor.rCampo(tcInt, QStringLiteral("codigo")).AsInteger();
        descricao = FLeitor.rCampo(tcStr, QStringLiteral("descricao")).AsString();
    }
    if (versao2)
        return LerGuias2();
    // An empty resultado yields no lines and still returns true, while a malformed line raises out
    // of LerXml.
    LerLinhas();
    return true;
}

void TTResultLote_GNRE::LerLinhas()
{
    // CR and LF each split, so a CRLF leaves an empty part; skipping those guarantees that s.at(0)
    // exists. The number given in messages therefore counts non-empty lines only.
    const QStringList linhas = resultado.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts);
    int numero = 0;
    for (const QString &s : linhas) {
        ++numero;
        const TLinhaResultado l(s, numero);
        switch (s.at(0).unicode()) {
        case '0':
            resInfoCabec.TipoIdentificadoSolicitante = l.Inteiro(2, 2);
            resInfoCabec.IdentificadorSolicitante = l.Texto(3, 16);
            resInfoCabec.NumeroProtocoloLote = l.Texto(17, 26);
            resInfoCabec.Ambiente = l.Inteiro(27, 27);
            break;
        // The line needs at least 1098 characters, the last position read as a number; only
        // Reservado behind it may be short or missing.
        case '1': {
            TGuiaCollectionItem &g = resGuia.New();
            g.TXT = s;
            g.Versao = ve100;
            g.Identificador = 1;
            g.SequencialGuia = l.Inteiro(2, 5);
            g.SituacaoGuia = l.Texto(6, 6);
            g.UFFavorecida = l.Texto(7, 8);
            g.CodReceita = l.Inteiro(9, 14);
            g.TipoDocEmitente = l.Inteiro(15, 15);
            g.DocEmitente = l.Texto(16, 31);
            g.RazaoSocialEmitente = l.Texto(32, 91);
            g.EnderecoEmitente = l.Texto(92, 151);
            g.MunicipioEmitente = l.Texto(152, 201);
            g.UFEmitente = l.Texto(202, 203);
            g.CEPEmitente = l.Texto(204, 211);
            g.TelefoneEmitente = l.Texto(212, 222);
            g.TipoDocDestinatario = l.Inteiro(223, 223);
            g.DocDestinatario = l.Texto(224, 239);
            g.MunicipioDestinatario = l.Texto(240, 289);
            g.Produto = l.Texto(290, 544);
            // Left untrimmed, like the other fields read with false, so blanks used as padding
            // stay and the text keeps its width, here 18.
            g.NumDocOrigem = l.Texto(545, 562, false);
            g.Convenio = l.Texto(563, 592);
            g.InfoComplementares = l.Texto(593, 892);
            g.DataVencimento = l.Texto(893, 900);
            g.DataLimitePagamento = l.Texto(901, 908);
            g.PeriodoReferencia = l.Texto(909, 909);
            g.MesAnoReferencia = l.Texto(910, 915);
            g.Parcela = l.Inteiro(916, 918);
            g.ValorPrincipal = l.Valor(919, 933);
            g.AtualizacaoMonetaria = l.Valor(934, 948);
            g.Juros = l.Valor(949, 963);
            g.Multa = l.Valor(964, 978);
            g.RepresentacaoNumerica = l.Texto(979, 1026, false);
            g.CodigoBarras = l.Texto(1027, 1070, false);
            g.QtdeVias = l.Inteiro(1071, 1071);
            g.NumeroControle = l.Texto(1072, 1087, false);
            // Ten digits can exceed int, so Numero is used directly. The detour through a number
            // drops leading zeros: 0000012345 becomes 12345.
            g.IdentificadorGuia = QString::number(l.Numero(1088, 1097));
            g.GuiaGeradaContingencia = l.Inteiro(1098, 1098);
            g.Reservado = l.Texto(1099, 1224);
            break;
        }
        // The numeric fields end at position 38, so a description shorter than its 355 positions
        // is accepted.
        case '2': {
            TRejeicaoGuiaCollectionItem &r = resRejeicaoGuia.New();
            r.Identificador = 2;
            r.SequencialGuia = l.Inteiro(2, 5);
            r.NomeCampo = l.Texto(6, 35, false);
            r.CodMotivoRejeicao = l.Inteiro(36, 38);
            r.DescMotivoRejeicao = l.Texto(39, 393, false);
            break;
        }
        default:
            break;
        }
    }
}

bool TTResultLote_GNRE::LerGuias2()
{
    TLeitor &L = FLeitor;
    // Reads from the group extracted last, so one tag serves several places: CNPJ is the issuer's
    // after contribuinteEmitente and the recipient's after contribuinteDestinatario.
    auto texto = [&L](const char *ATag) { return L.rCampo(tcStr, QLatin1String(ATag)).AsString(); };
    if (L.rExtrai(2, QStringLiteral("resultado")).isEmpty())
        return false;
    pdfGuias = texto("pdfGuias");
    // Occurrences count from 1 and the first empty extraction ends the loop, as in the nested
    // loops below.
    for (int k = 1; !L.rExtrai(3, QStringLiteral("guia"), QString(), k).isEmpty(); ++k) {
        TGuiaCollectionItem &g = resGuia.New();
        g.SequencialGuia = k;
        g.Versao = ve200;
        // Wraps the guide's content into a document of its own, with declaration, version and
        // namespace. This has to come before the level 4 extractions, which replace Grupo.
        g.XML = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><guia versao=\"2.00\" xmlns=\"%1\">")
                    .arg(QLatin1String(kNameSpaceGNRE)) +
                L.Grupo + QStringLiteral("</guia>");
        g.SituacaoGuia = texto("situacaoGuia");
        g.UFFavorecida = texto("ufFavorecida");
        g.tipoGnre = texto("tipoGnre");
        g.ValorPrincipal = GNRE::TextoParaValor(L.rCampo(tcStr, QStringLiteral("valorGNRE")).AsString());
        g.DataLimitePagamento = texto("dataLimitePagamento");
        g.IdentificadorGuia = QString::number(L.rCampo(tcInt, QStringLiteral("identificadorGuia")).AsInteger());
        g.NumeroControle = texto("nossoNumero");
        g.RepresentacaoNumerica = texto("linhaDigitavel");
        g.CodigoBarras = texto("codigoBarras");
        g.qrcodePayload = texto("qrcodePayload");

        if (!L.rExtrai(4, QStringLiteral("contribuinteEmitente")).isEmpty()) {
            g.DocEmitente = texto("CNPJ");
            g.TipoDocEmitente = 2;
            g.RazaoSocialEmitente = texto("razaoSocial");
            g.EnderecoEmitente = texto("endereco");
            g.MunicipioEmitente = texto("municipio");
            g.UFEmitente = texto("uf");
            g.CEPEmitente = texto("cep");
            g.TelefoneEmitente = texto("telefone");
            // CPF is read only when CNPJ is empty; kind 1 is therefore also the result when
            // neither is present.
            if (g.DocEmitente.isEmpty()) {
                g.DocEmitente = texto("CPF");
                g.TipoDocEmitente = 1;
            }
        }
        if (!L.rExtrai(4, QStringLiteral("itensGNRE")).isEmpty()) {
            // The items all write to the same guide: of several, the last one's receita and
            // dataVencimento remain, while amounts of different kinds coexist, such as tipo 11
            // from the first item and 21 from the second.
            for (int i = 1; !L.rExtrai(5, QStringLiteral("item"), QString(), i).isEmpty(); ++i) {
                g.CodReceita = L.rCampo(tcInt, QStringLiteral("receita")).AsInteger();
                g.DataVencimento = texto("dataVencimento");
                for (int d = 1; !L.rExtrai(6, QStringLiteral("documentoOrigem"), QString(), d).isEmpty(); ++d) {
                    const int tipo = L.rAtributo(QStringLiteral("tipo"), QStringLiteral("documentoOrigem")).AsString().toInt();
                    // Only these kinds fill NumDocOrigem, a later match replacing an earlier one;
                    // a missing or non-numeric tipo becomes 0 and is ignored.
                    if (tipo == 10 || tipo == 22 || tipo == 24)
                        g.NumDocOrigem = texto("documentoOrigem");
                }
                if (!L.rExtrai(6, QStringLiteral("contribuinteDestinatario")).isEmpty()) {
                    g.DocDestinatario = texto("CNPJ");
                    g.TipoDocDestinatario = 2;
                    if (g.DocDestinatario.isEmpty()) {
                        g.DocDestinatario = texto("CPF");
                        g.TipoDocDestinatario = 1;
                    }
                }
                // Month first, then year: 03 and 2024 give 032024, six characters like the field
                // of layout 1.00.
                if (!L.rExtrai(6, QStringLiteral("referencia")).isEmpty())
                    g.MesAnoReferencia = texto("mes") + texto("ano");
                for (int v = 1; !L.rExtrai(6, QStringLiteral("valor"), QString(), v).isEmpty(); ++v) {
                    const QString tipo = L.rAtributo(QStringLiteral("tipo"), QStringLiteral("valor")).AsString();
                    for (const TValorTipado &t : kValores)
                        if (tipo == QLatin1String(t.tipo))
                            g.*(t.campo) = GNRE::TextoParaValor(L.rCampo(tcStr, QStringLiteral("valor")).AsString());
                }
            }
        }
        if (!L.rExtrai(4, QStringLiteral("motivosRejeicao")).isEmpty()) {
            for (int m = 1; !L.rExtrai(5, QStringLiteral("motivo"), QString(), m).isEmpty(); ++m) {
                TRejeicaoGuiaCollectionItem &r = resRejeicaoGuia.New();
                // The guide's own position in the answer, the same value its SequencialGuia
                // received above.
                r.SequencialGuia = k;
                r.CodMotivoRejeicao = L.rCampo(tcInt, QStringLiteral("codigo")).AsInteger();
                r.DescMotivoRejeicao = texto("descricao");
                r.NomeCampo = texto("campo");
            }
        }
        if (!L.rExtrai(4, QStringLiteral("informacoesComplementares")).isEmpty())
            g.InfoComplementares = texto("informacao");
        // Without this group the payment record keeps its defaults, data 0 and empty texts.
        if (!L.rExtrai(4, QStringLiteral("dadosPagamento")).isEmpty()) {
            TDadosPagamento &p = g.DadosPagamento();
            p.data = L.rCampo(tcDatHor, QStringLiteral("data")).AsDateTime();
            p.autenticacao = texto("autenticacao");
            p.banco = texto("banco");
            p.agencia = texto("agencia");
            p.txId = texto("txId");
            p.e2eId = texto("e2eId");
            p.pspPagador = texto("pspPagador");
        }
    }
    return true;
}
