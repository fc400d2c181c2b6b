/*
 * Reads guides returned by the service into TGNRERetorno records, from either of two forms, and
 * hands them to the printing component. LoadFromFile and LoadFromString both end in Carregar,
 * which settles the encoding, looks for the version 2.00 guia mark and chooses between LerXMLGuias
 * and LerTXTGuias, the reader of fixed positions. Both readers append to the list without clearing
 * it, so a second load adds to the first. They fill the same fields, using the same codes for
 * document types, so that printing need not know where a guide came from.
 */
#include "dfe/gnre/TGuiasRetorno.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>

#include "DOZuChaveAcesso.h"
#include "DOZuDFeUtil.h"
#include "Exception.h"
#include "dfe/gnre/GNREComum.h"
#include "dfe/gnre/TDOZuGNRE.h"
#include "dfe/gnre/TDOZuGNREGuiaClass.h"
#include "Windows1252.h"
#include "dznAuxiliar.h"
#include "dznLeitor.h"

namespace {

const QString kCRLF = QStringLiteral("\r\n");

struct TProduto {
    int codigo;
    const char *descricao;
};
// The descriptions are UTF-8 bytes, so they have to go through fromUtf8. A code not listed here is
// shown as its number.
const TProduto kProdutos[] = {
    {18, "Materiais de Construção, Acabamentos, Bricolagens ou Adornos"},
    {20, "Peças, Partes, Componentes, Acessórios e demais produtos para Autopropulsados"},
    {33, "Comércio Outros não especificados"},
    {34, "Indústria não especificados"},
    {41, "Ferramentas"},
    {64, "Lubrificantes"},
    {69, "Motocicletas e ciclomotores"},
    {84, "ICMS Complementar Conv. 110/2007"},
    {89, "Outros"},
    {90, "Peças, Partes e Acessórios para Veículos Automotores"},
};

struct TValorTipado {
    const char *tipo;
    Currency TGNRERetorno::*campo;
};
// Pairs the tipo attribute of a valor element with the field it fills: "11" goes to
// ValorPrincICMS. A type without a row is passed over, so supporting another one takes a row here.
const TValorTipado kValores[] = {
    {"11", &TGNRERetorno::ValorPrincICMS}, {"12", &TGNRERetorno::ValorFECP},
    {"21", &TGNRERetorno::ValorICMS},      {"22", &TGNRERetorno::ValorFCP},
    {"31", &TGNRERetorno::Multa},          {"32", &TGNRERetorno::MultaFCP},
    {"41", &TGNRERetorno::Juros},          {"42", &TGNRERetorno::JurosFCP},
    {"51", &TGNRERetorno::AtualizacaoMonetaria}, {"52", &TGNRERetorno::AtualizacaoMonetariaFCP},
};

int CodigoUF(const QString &AUF)
{
    // Tries the codes from 11 to 53 and skips the gaps before asking for the abbreviation. "sp"
    // matches SP and gives 35; an unknown state gives 0, which NomeDoMunicipio treats as not
    // found.
    for (int c = 11; c <= 53; ++c)
        if (ValidarCodigoUFAux(c) && CodigoUFParaSiglaAux(c).compare(AUF.trimmed(), Qt::CaseInsensitive) == 0)
            return c;
    return 0;
}

QString NomeDoMunicipio(const QString &AUF, const QString &AMunicipio)
{
    bool ok = false;
    const int municipio = AMunicipio.trimmed().toInt(&ok);
    const int uf = CodigoUF(AUF);
    QString nome;
    // The guide carries the municipality without its state digits, so the full code is put
    // together here: 35 and "50308" give 35 * 100000 + 50308 = 3550308. If the text is not a
    // number, or no name is found, the original text is returned.
    if (ok && uf > 0)
        nome = TGuiasRetorno::NomeMunicipio()(uf * 100000 + municipio);
    return nome.isEmpty() ? AMunicipio : nome;
}

// A zero date stands for an absent one and gives an empty text instead of a printed day.
QString DataCurta(TDateTime AData) { return AData == 0 ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), AData); }

// A numeric position of the positional text: digits or the conversion error.
qint64 Numero(const QString &ALinha, int ADe, int ATamanho)
{
    // Positions count from 1, as in the layout, while mid counts from 0. A blank field, or one
    // beyond the end of a short line, has no digits and raises.
    const QString s = ALinha.mid(ADe - 1, ATamanho).trimmed();
    bool ok = false;
    const qint64 v = s.toLongLong(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(s));
    return v;
}

} // namespace

QString DescricaoProdutoGNRE(int ACodigo)
{
    for (const TProduto &p : kProdutos)
        if (p.codigo == ACodigo)
            return QString::fromUtf8(p.descricao);
    return QString::number(ACodigo);
}

std::function<QString(int)> &TGuiasRetorno::NomeMunicipio()
{
    // Created once and returned by reference, so a caller can put another lookup in its place, and
    // later loads then use it. It must not be left empty, as calling an empty std::function
    // throws.
    static std::function<QString(int)> f = [](int ACodigo) {
        QString uf;
        return NomeMunicipioPorCodigoIBGE(ACodigo, uf);
    };
    return f;
}

void TGuiaRetorno::Imprimir()
{
    if (!FOwner->GNREGuia())
        throw Exception(QStringLiteral("Componente GNREGuia não associado."));
    // Passes this record, unlike the list's Imprimir, which gives the component no particular
    // guide.
    FOwner->GNREGuia()->ImprimirGuia(&FGNRE);
}

void TGuiaRetorno::ImprimirPDF()
{
    if (!FOwner->GNREGuia())
        throw Exception(QStringLiteral("Componente GNREGuia não associado."));
    FOwner->GNREGuia()->ImprimirGuiaPDF(&FGNRE);
}

TGuiasRetorno::TGuiasRetorno(TDOZuGNRE *AOwner) : FOwner(AOwner)
{
    if (!AOwner)
        throw Exception(QStringLiteral("AOwner deve ser do tipo TGNRE."));
}

TGuiaRetorno &TGuiasRetorno::Add()
{
    // The record is on the heap, so the reference the readers keep while filling it does not move
    // when the list grows.
    FItens.push_back(std::make_unique<TGuiaRetorno>(FOwner));
    return *FItens.back();
}

TGuiaRetorno &TGuiasRetorno::Insert(int Index)
{
    // Count() itself is a valid position here and appends, while Items stops at Count() - 1.
    if (Index < 0 || Index > Count())
        throw EArgumentException(QStringLiteral("Argument out of range"));
    return **FItens.insert(FItens.begin() + Index, std::make_unique<TGuiaRetorno>(FOwner));
}

TGuiaRetorno &TGuiasRetorno::Items(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw EArgumentException(QStringLiteral("Argument out of range"));
    return *FItens[size_t(Index)];
}

void TGuiasRetorno::SetItem(int Index, const TGuiaRetorno &AValue)
{
    TGuiaRetorno &d = Items(Index);
    if (&d == &AValue)
        return;
    // The data and messages are copied one by one; the target keeps its own owner. A new field in
    // TGuiaRetorno needs its line here.
    d.GNRE() = AValue.GNRE();
    d.Confirmada = AValue.Confirmada;
    d.Msg = AValue.Msg;
    d.Alertas = AValue.Alertas;
    d.NomeArq = AValue.NomeArq;
}

void TGuiasRetorno::Imprimir()
{
    if (!FOwner->GNREGuia())
        throw Exception(QStringLiteral("Componente GNREGuia não associado."));
    FOwner->GNREGuia()->ImprimirGuia();
}

void TGuiasRetorno::ImprimirPDF()
{
    if (!FOwner->GNREGuia())
        throw Exception(QStringLiteral("Componente GNREGuia não associado."));
    FOwner->GNREGuia()->ImprimirGuiaPDF();
}

bool TGuiasRetorno::LoadFromFile(const QString &CaminhoArquivo)
{
    QFile f(CaminhoArquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Arquivo: %1 não encontrado.").arg(CaminhoArquivo));
    // Decoding as Windows-1252 gives one character per byte, which lets Carregar go back to the
    // bytes if the text turns out to declare UTF-8.
    return Carregar(FromWindows1252(f.readAll()), true);
}

bool TGuiasRetorno::LoadFromString(const QString &Arquivo) { return Carregar(Arquivo, false); }

bool TGuiasRetorno::Carregar(QString ATexto, bool AArquivo)
{
    const QString inicio = ATexto.left(50).toLower();
    const qsizetype e = inicio.indexOf(QLatin1String("encoding"));
    // Same test as for the guides to send: utf-8 has to follow the word encoding within the first
    // 50 characters.
    if (e >= 0 && inicio.indexOf(QLatin1String("utf-8"), e) > e) {
        // Back to bytes, then decoded as UTF-8: the bytes C3 A3, read before as two characters,
        // become a single "ã". An empty result keeps the text as it was.
        const QString utf8 = QString::fromUtf8(ToWindows1252(ATexto));
        if (!utf8.isEmpty())
            ATexto = utf8;
        const qsizetype a = ATexto.indexOf(QLatin1String("<?"));
        const qsizetype f = a < 0 ? -1 : ATexto.indexOf(QLatin1String("?>"), a);
        if (f >= 0)
            ATexto.remove(a, f + 2 - a);
    }
    const QString marca = QStringLiteral("<guia versao=\"2.00\"");
    // A file needs just the mark, while a string needs ">" or a space right after it. The
    // comparison is literal, and a text without the mark goes to the positional reader.
    if (AArquivo ? ATexto.contains(marca) : ATexto.contains(marca + QLatin1Char('>')))
        return LerXMLGuias(ATexto);
    // A saved guide also declares its namespace after the version.
    if (!AArquivo && ATexto.contains(marca + QLatin1Char(' ')))
        return LerXMLGuias(ATexto);
    return LerTXTGuias(ATexto);
}

bool TGuiasRetorno::LerTXTGuias(const QString &ATexto)
{
    // One record is added before any line is read, and the header line and the guide line both
    // fill it.
    TGNRERetorno &g = Add().GNRE();
    bool lido = false;
    // A CR LF pair yields an empty part between the two characters, which is skipped. Lines
    // starting with neither 0 nor 1 are ignored, and without a 0 or 1 line the result is false.
    const QStringList linhas = ATexto.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts);
    for (const QString &l : linhas) {
        auto texto = [&l](int ADe, int ATamanho) { return l.mid(ADe - 1, ATamanho).trimmed(); };
        // Unlike texto, keeps the padding, for fields stored with the spaces they have in the
        // line.
        auto bruto = [&l](int ADe, int ATamanho) { return l.mid(ADe - 1, ATamanho); };
        if (l.startsWith(QLatin1Char('0'))) {
            g.InfoCabec.TipoIdentificadoSolicitante = int(Numero(l, 2, 1));
            g.InfoCabec.IdentificadorSolicitante = texto(3, 14);
            g.InfoCabec.NumeroProtocoloLote = texto(17, 10);
            g.InfoCabec.Ambiente = int(Numero(l, 27, 1));
            lido = true;
        } else if (l.startsWith(QLatin1Char('1'))) {
            // The last number of this line is at position 1098, so a shorter line raises
            // EConvertError instead of giving a half-filled guide as read.
            g.Identificador = int(Numero(l, 1, 1));
            g.SequencialGuia = int(Numero(l, 2, 4));
            g.SituacaoGuia = texto(6, 1);
            g.UFFavorecida = texto(7, 2);
            g.CodReceita = int(Numero(l, 9, 6));
            g.TipoDocEmitente = int(Numero(l, 15, 1));
            // The document is aligned to the right in the 16 positions from 16 to 31: 11 digits
            // start at 21, 14 at 18, and 16 at 16, all ending at 31. Another type leaves the field
            // empty.
            switch (g.TipoDocEmitente) {
            case 1: g.DocEmitente = texto(21, 11); break;
            case 2: g.DocEmitente = texto(18, 14); break;
            case 3: g.DocEmitente = texto(16, 16); break;
            default: break;
            }
            g.RazaoSocialEmitente = texto(32, 60);
            g.EnderecoEmitente = texto(92, 60);
            g.MunicipioEmitente = texto(152, 50);
            g.MunicipioEmitenteNome = g.MunicipioEmitente;
            g.UFEmitente = texto(202, 2);
            g.CEPEmitente = texto(204, 8);
            g.TelefoneEmitente = texto(212, 11);
            g.TipoDocDestinatario = int(Numero(l, 223, 1));
            // Same alignment in positions 224 to 239: 229 + 11, 226 + 14 and 224 + 16 all give
            // 240, where the municipality begins.
            switch (g.TipoDocDestinatario) {
            case 1: g.DocDestinatario = texto(229, 11); break;
            case 2: g.DocDestinatario = texto(226, 14); break;
            case 3: g.DocDestinatario = texto(224, 16); break;
            default: break;
            }
            g.MunicipioDestinatario = texto(240, 50);
            g.MunicipioDestinatarioNome = g.MunicipioDestinatario;
            g.Produto = texto(290, 255);
            g.NumDocOrigem = bruto(545, 18);
            g.Convenio = texto(563, 30);
            g.InfoComplementares = texto(593, 300);
            g.DataVencimento = texto(893, 8);
            // The dates stay as the 8 characters of the line, whereas LerXMLGuias writes them as
            // dd/mm/yyyy.
            g.DataLimitePagamento = texto(901, 8);
            g.PeriodoReferencia = texto(909, 1);
            g.MesAnoReferencia = texto(910, 6);
            g.Parcela = int(Numero(l, 916, 3));
            // The amounts are 15 digits without a decimal separator, so they are read as whole
            // numbers and converted by CentavosParaValor.
            g.ValorPrincipal = CentavosParaValor(Numero(l, 919, 15));
            g.AtualizacaoMonetaria = CentavosParaValor(Numero(l, 934, 15));
            g.Juros = CentavosParaValor(Numero(l, 949, 15));
            g.Multa = CentavosParaValor(Numero(l, 964, 15));
            g.RepresentacaoNumerica = bruto(979, 48);
            g.CodigoBarras = bruto(1027, 44);
            g.QtdeVias = int(Numero(l, 1071, 1));
            g.NumeroControle = bruto(1072, 16);
            g.IdentificadorGuia = bruto(1088, 10);
            g.GuiaGeradaContingencia = int(Numero(l, 1098, 1));
            g.Reservado = texto(1099, 126);
            lido = true;
        }
    }
    return lido;
}

bool TGuiasRetorno::LerXMLGuias(const QString &ATexto)
{
    TLeitor L;
    L.Arquivo = ATexto;
    // With the prefix gone, the tag names below match both prefixed and plain elements.
    L.Arquivo.remove(QStringLiteral("ns1:"));
    auto texto = [&L](const char *ATag) { return L.rCampo(tcStr, QLatin1String(ATag)).AsString(); };
    // The first argument of rExtrai is the depth: 1 for the guide, 2 for its blocks, 3 for an
    // item, 4 and 5 inside it. Fields are read right after their block is chosen, so moving a read
    // past another rExtrai can change where it looks. The loop ends at the first k without a
    // guide.
    for (int k = 1; !L.rExtrai(1, QStringLiteral("guia"), QString(), k).isEmpty(); ++k) {
        TGNRERetorno &g = Add().GNRE();
        g.SituacaoGuia = texto("situacaoGuia");
        g.UFFavorecida = texto("ufFavorecida");
        g.tipoGnre = texto("tipoGnre");
        g.valorGNRE = GNRE::TextoParaValor(L.rCampo(tcStr, QStringLiteral("valorGNRE")).AsString());
        g.DataLimitePagamento = DataCurta(L.rCampo(tcDat, QStringLiteral("dataLimitePagamento")).AsDateTime());
        g.IdentificadorGuia = QString::number(L.rCampo(tcInt, QStringLiteral("identificadorGuia")).AsInteger());
        g.NumeroControle = texto("nossoNumero");
        g.RepresentacaoNumerica = texto("linhaDigitavel");
        g.CodigoBarras = texto("codigoBarras");
        g.qrcodePayload = texto("qrcodePayload");

        if (!L.rExtrai(2, QStringLiteral("contribuinteEmitente")).isEmpty()) {
            g.DocEmitente = texto("CNPJ");
            // The first document present wins, in the order CNPJ, CPF, IE.
            if (g.DocEmitente.isEmpty())
                g.DocEmitente = texto("CPF");
            if (g.DocEmitente.isEmpty())
                g.DocEmitente = texto("IE");
            g.RazaoSocialEmitente = texto("razaoSocial");
            g.EnderecoEmitente = texto("endereco");
            g.MunicipioEmitente = texto("municipio");
            g.UFEmitente = texto("uf");
            g.CEPEmitente = texto("cep");
            g.TelefoneEmitente = texto("telefone");
            // Comes after the uf is read, since the municipality code is incomplete without its
            // state.
            g.MunicipioEmitenteNome = NomeDoMunicipio(g.UFEmitente, g.MunicipioEmitente);
            // The XML has no type field like the positional text, so the length decides: 11
            // characters give 1, 14 give 2, and anything else gives 3.
            g.TipoDocEmitente = g.DocEmitente.size() == 11 ? 1 : g.DocEmitente.size() == 14 ? 2 : 3;
        }
        if (!L.rExtrai(2, QStringLiteral("informacoesComplementares")).isEmpty())
            for (int i = 1; !L.rExtrai(3, QStringLiteral("informacao"), QString(), i).isEmpty(); ++i)
                g.InfoComplementares += L.rCampo(tcStr, QStringLiteral("informacao")).AsString() + kCRLF;
        if (!L.rExtrai(2, QStringLiteral("dadosPagamento")).isEmpty()) {
            TDadosPagamento &p = g.DadosPagamento();
            p.data = L.rCampo(tcDatHor, QStringLiteral("data")).AsDateTime();
            p.autenticacao = texto("autenticacao");
            p.banco = texto("banco");
            p.agencia = texto("agencia");
            p.txId = texto("txId");
            p.e2eId = texto("e2eId");
            p.pspPagador = texto("pspPagador");
        }
        if (!L.rExtrai(2, QStringLiteral("itensGNRE")).isEmpty()) {
            for (int i = 1; !L.rExtrai(3, QStringLiteral("item"), QString(), i).isEmpty(); ++i) {
                g.CodReceita = L.rCampo(tcInt, QStringLiteral("receita")).AsInteger();
                g.DataVencimento = DataCurta(L.rCampo(tcDat, QStringLiteral("dataVencimento")).AsDateTime());
                g.NumDocOrigem = texto("documentoOrigem");
                // A 44-character origin is taken as an access key and replaced by the document
                // number in it, without leading zeros.
                if (g.NumDocOrigem.size() == 44)
                    g.NumDocOrigem = QString::number(ChaveAcessoNumero(g.NumDocOrigem));
                g.Convenio = texto("convenio");
                const QString produto = texto("produto");
                if (!produto.isEmpty())
                    g.Produto = DescricaoProdutoGNRE(produto.toInt());
                if (!L.rExtrai(4, QStringLiteral("referencia")).isEmpty()) {
                    g.PeriodoReferencia = texto("periodo");
                    // Month and year are joined into the form of the positional field: "05" and
                    // "2024" give "052024".
                    g.MesAnoReferencia = texto("mes") + texto("ano");
                }
                for (int v = 1; !L.rExtrai(4, QStringLiteral("valor"), QString(), v).isEmpty(); ++v) {
                    const QString tipo = L.rAtributo(QStringLiteral("tipo"), QStringLiteral("valor")).AsString();
                    for (const TValorTipado &t : kValores)
                        if (tipo == QLatin1String(t.tipo))
                            g.*(t.campo) = GNRE::TextoParaValor(L.rCampo(tcStr, QStringLiteral("valor")).AsString());
                }
                if (!L.rExtrai(4, QStringLiteral("contribuinteDestinatario")).isEmpty()) {
                    g.DocDestinatario = texto("CNPJ");
                    if (g.DocDestinatario.isEmpty())
                        g.DocDestinatario = texto("CPF");
                    g.MunicipioDestinatario = texto("municipio");
                    // The recipient block gives no state of its own to this reader, so the
                    // favoured state, read at the top of the guide, completes the code.
                    g.MunicipioDestinatarioNome = NomeDoMunicipio(g.UFFavorecida, g.MunicipioDestinatario);
                    g.TipoDocDestinatario = g.DocDestinatario.size() == 14 ? 2 : 1;
                }
                if (!L.rExtrai(4, QStringLiteral("camposExtras")).isEmpty())
                    for (int c = 1; !L.rExtrai(5, QStringLiteral("campoExtra"), QString(), c).isEmpty(); ++c) {
                        const QString valor = texto("valor");
                        // Text already present is not repeated. An empty value is contained in any
                        // string, so it adds no blank line either.
                        if (!g.InfoComplementares.contains(valor))
                            g.InfoComplementares += kCRLF + valor;
                    }
            }
        }
        // The principal is the sum of types 11 and 12: 100.00 and 2.00 give 102.00. When that sum
        // is zero, the type 21 amount is used instead.
        g.ValorPrincipal = g.ValorPrincICMS + g.ValorFECP;
        if (g.ValorPrincipal == Currency(0))
            g.ValorPrincipal = g.ValorICMS;
    }
    // True whatever the loop found, as Carregar comes here only after seeing the guia mark.
    return true;
}
