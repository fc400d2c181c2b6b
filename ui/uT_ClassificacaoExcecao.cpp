/*
 * Turns an exception into what an error screen shows: title, subtitle, colour, icon and text. The
 * exception's type picks a class, the class and the screen style pick the look, and known messages
 * get friendlier wording. In the classic style a known message can also change the class, so the
 * translation there has to come before the look is filled in.
 */
#include "uT_ClassificacaoExcecao.h"

#include "uT_ErrosConhecidos.h"
#include "uT_LogSistema.h"
#include "uT_TipoComumException.h"

namespace {

// Matches derived types too, so where types are related the order of the tests in Classificar
// decides.
template <class T>
bool Eh(const std::exception &E)
{
    return dynamic_cast<const T *>(&E) != nullptr;
}

enum class TClasse { Validacao, ErroInterno, RecursoNaoDisponivel, NaoIdentificado };

// Sets every field but Texto whatever the class, so a second call fully replaces the look of the
// first.
void Aplicar(TApresentacaoExcecao &a, TClasse pClasse, TEstiloExcecao pEstilo, const QString &pNomeClasse)
{
    const bool lFMX = pEstilo == TEstiloExcecao::FMX;
    const bool lAcento = pEstilo == TEstiloExcecao::Dashboard2 || lFMX;
    // Default for all classes; validation alone replaces it below. A missing resource in the
    // Dashboard2 style thus gets icon 0xF057 with colour 0xFE9901.
    a.Icone = lFMX ? 0xF071 : 0xF057;
    a.Validacao = pClasse == TClasse::Validacao;
    switch (pClasse) {
    case TClasse::Validacao:
        a.Titulo = QStringLiteral("Validação");
        a.Subtitulo = QStringLiteral("Ocorreu um erro de validação");
        a.Cor = lAcento ? CorRGB(lFMX ? 0xFF9901 : 0xFE9901) : CorRGB(0xC0DCC0);
        a.Icone = lFMX ? 0xF071 : 0xF06A;
        break;
    case TClasse::ErroInterno:
        a.Titulo = QStringLiteral("Erro Interno:");
        a.Subtitulo = QStringLiteral("Informe a Zelnar Sistemas");
        a.Cor = lAcento ? CorRGB(0xFF5555) : CorRGB(0xFEABBA);
        break;
    case TClasse::RecursoNaoDisponivel:
        a.Titulo = QStringLiteral("Erro Interno:");
        a.Subtitulo = lFMX ? QStringLiteral("Informe a Zelnar Sistemas - Recurso não disponível!")
                           : QStringLiteral("Informe a Zelnar Sistemas - Recurso não disponivel!");
        a.Cor = lAcento ? CorRGB(lFMX ? 0xFF9901 : 0xFE9901) : CorRGB(0xFBF9A8);
        break;
    case TClasse::NaoIdentificado:
        a.Titulo = QStringLiteral("Erro não identificado:");
        a.Subtitulo = QStringLiteral("Ocorreu o seguinte erro: ") + pNomeClasse;
        a.Cor = CorRGB(0xC0C0C0);
        break;
    }
}

}  // namespace

TApresentacaoExcecao TClassificacaoExcecao::Classificar(const std::exception &E, TEstiloExcecao pEstilo)
{
    TApresentacaoExcecao a;
    QString lMensagem = TLogSistema::MensagemDe(E);
    const QString lNomeClasse = TLogSistema::ClasseDe(E);

    TClasse lClasse = TClasse::NaoIdentificado;
    // The first match wins. An exception matching none of these keeps NaoIdentificado, and its
    // class name then appears in the subtitle.
    if (Eh<TExceptionValidacao>(E))
        lClasse = TClasse::Validacao;
    else if (Eh<TExceptionErroInterno>(E))
        lClasse = TClasse::ErroInterno;
    else if (Eh<TExceptionRecursoNaoDisponivel>(E))
        lClasse = TClasse::RecursoNaoDisponivel;
    else if (Eh<TExceptionTravaVendaSemEstoque>(E) && pEstilo == TEstiloExcecao::Classico)
        lClasse = TClasse::Validacao;

    // In the classic style the four types tested above keep their own message, and other
    // exceptions go through the table. The other styles translate just the text: the class stays
    // NaoIdentificado, so the title still says unidentified.
    if (pEstilo == TEstiloExcecao::Classico) {
        // A known text turns the error into a validation message with the table's wording.
        if (!Eh<TExceptionValidacao>(E) && !Eh<TExceptionErroInterno>(E) && !Eh<TExceptionTravaVendaSemEstoque>(E)
            && !Eh<TExceptionRecursoNaoDisponivel>(E) && TErrosConhecidos::Traduzir(lMensagem, lMensagem))
            lClasse = TClasse::Validacao;
        Aplicar(a, lClasse, pEstilo, lNomeClasse);
        // Only the text changes here; the look already applied stays.
        if (lMensagem.compare(QStringLiteral("Invalid Date"), Qt::CaseInsensitive) == 0) {
            lMensagem = QStringLiteral("Data Inválida!");
        } else if (lMensagem.compare(QStringLiteral("Could not convert variant of type (UnicodeString) into type (Integer)"),
                                     Qt::CaseInsensitive) == 0) {
            // Applied again because the look was filled in before this text was recognised.
            Aplicar(a, TClasse::Validacao, pEstilo, lNomeClasse);
            lMensagem = QStringLiteral("Não é permitido letras ou caracteres especiais nesse campo, por favor digite "
                                       "um valor válido!");
        }
    } else {
        Aplicar(a, lClasse, pEstilo, lNomeClasse);
        if (lClasse == TClasse::NaoIdentificado)
            TErrosConhecidos::Traduzir(lMensagem, lMensagem);
        // A conversion message "'<date>' is not a valid date" with the date in the first 15 characters.
        if (lMensagem.size() == 34 && lMensagem.mid(15) == QLatin1String("is not a valid date"))
            lMensagem = QStringLiteral("Data Inválida!");
    }
    // Done last, so that replaced and translated texts are normalised as well.
    a.Texto = QuebrasDeLinha(lMensagem);
    return a;
}

QString TClassificacaoExcecao::QuebrasDeLinha(const QString &pTexto)
{
    QString s = pTexto;
    // Pairs go first: the other way round, "a\r\nb" would become two breaks instead of one.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

int TClassificacaoExcecao::Linhas(const QString &pTexto)
{
    // Breaks plus one: an empty text counts as 1 line, and "a\r\nb\n" as 3 because of its closing
    // break.
    return QuebrasDeLinha(pTexto).count(QLatin1Char('\n')) + 1;
}
