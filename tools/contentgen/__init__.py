"""Reads and checks the tables of content/ and writes them as C++, a module for each subject."""
