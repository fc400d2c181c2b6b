#pragma once
#include <QChar>
#include <QString>
#include <memory>
#include <vector>

#include "Variant.h"

class TField;
class TRelPipeline;
class TRelParametro;

// What an aggregate or a variable computes over the rows of its body.
enum class TRelCalculo : quint8 { Soma, Contagem, Media, Minimo, Maximo, Valor };
inline constexpr const char *kRelCalculos[] = {"soma", "contagem", "media", "minimo", "maximo", "valor"};

// The page count is known only when the last page is laid out: a text that
// shows it carries this mark, which the document replaces once it is complete.
inline constexpr QChar kRelMarcaTotalPaginas = QChar(0xE000);

struct TRelNo;

// What the compiler asks of the report around an expression.
class TRelResolvedor {
public:
    virtual ~TRelResolvedor() = default;
    // pPipeline empty: the pipeline of the body the expression sits in.
    virtual bool ResolverCampo(const QString &pPipeline, const QString &pCampo, TRelPipeline *&pDono,
                               TField *&pCampoResolvido) = 0;
    virtual TRelPipeline *PipelineDoCorpo() = 0;
    virtual TRelParametro *ResolverParametro(const QString &pNome) = 0;
    // The slot of a named variable, or -1.
    virtual int ResolverVariavel(const QString &pNome) = 0;
    // A new accumulator over pArgumento (null: counts rows) reset where the
    // expression's band says; -1 when aggregates are not allowed there.
    virtual int RegistrarAgregado(TRelCalculo pCalculo, const TRelNo *pArgumento) = 0;
};

// What an evaluation reads besides the data: accumulators and the page.
class TRelAmbiente {
public:
    virtual ~TRelAmbiente() = default;
    virtual Variant Acumulador(int pSlot) const = 0;
    virtual int Pagina() const = 0;
    virtual TDateTime MomentoImpressao() const = 0;
};

// A compiled expression of the layout language: fields (CAMPO, Pipeline.CAMPO,
// [CAMPO COM ESPACO]), parameters (:NOME), numbers, 'texts', + - * /,
// comparisons, E / OU / NAO, and the functions SOMA CONTAGEM MEDIA MINIMO
// MAXIMO (aggregates), PAGINA PAGINAS LINHA DATA HORA AGORA, FORMATAR SE
// MAIUSCULAS MINUSCULAS APARAR COPIA TAMANHO VAZIO NULO TEXTO NUMERO ARREDONDAR.
class TRelExpressao {
public:
    // Raises TExceptionValidacao naming the fault and the text.
    static std::shared_ptr<TRelExpressao> Compilar(const QString &pTexto, TRelResolvedor &pResolvedor);
    ~TRelExpressao();

    Variant Avaliar(const TRelAmbiente &pAmbiente) const;
    QString Texto() const { return FTexto; }
    bool UsaTotalPaginas() const { return FUsaTotalPaginas; }

    // An aggregate's argument, evaluated for each row.
    static Variant AvaliarNo(const TRelNo &pNo, const TRelAmbiente &pAmbiente);

private:
    TRelExpressao() = default;
    QString FTexto;
    std::unique_ptr<TRelNo> FRaiz;
    bool FUsaTotalPaginas = false;
};

// Report arithmetic over variants: a text on either side of + joins texts
// (Null as empty); numbers keep integer, Currency or double exactness; Null
// in arithmetic gives Null.
namespace TRelAritmetica {
Variant Somar(const Variant &A, const Variant &B);
Variant Subtrair(const Variant &A, const Variant &B);
Variant Multiplicar(const Variant &A, const Variant &B);
Variant Dividir(const Variant &A, const Variant &B);
// A value as the report prints it when no format is given.
QString ComoTexto(const Variant &pValor);
// pFormato applied to a number (FormatFloat) or a date (FormatDateTime).
QString Formatar(const QString &pFormato, const Variant &pValor);
}  // namespace TRelAritmetica
