"""The one error the generator reports: what is wrong, in which file, at which place."""


class LevelError(Exception):
    def __init__(self, file, where, problem):
        self.file = file
        self.where = where
        self.problem = problem
        super().__init__("%s: %s: %s" % (file, where, problem) if where else "%s: %s" % (file, problem))
