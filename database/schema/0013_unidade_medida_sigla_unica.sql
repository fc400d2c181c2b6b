SET TERM ^ ;

/* One unit per abbreviation. The entity refuses a repeated one with its own
   message; the constraint keeps two workstations saving the same abbreviation
   at once from both succeeding. A database that already holds repeats keeps
   them until they are merged by hand. */
EXECUTE BLOCK AS
BEGIN
    IF (NOT EXISTS(SELECT 1 FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = 'UNQ_PRODUTO_UNIDADE_SIGLA')
        AND NOT EXISTS(SELECT 1 FROM PRODUTO_UNIDADE GROUP BY SIGLA HAVING COUNT(*) > 1)) THEN
        EXECUTE STATEMENT 'ALTER TABLE PRODUTO_UNIDADE ADD CONSTRAINT UNQ_PRODUTO_UNIDADE_SIGLA UNIQUE (SIGLA)';
END^

SET TERM ; ^
